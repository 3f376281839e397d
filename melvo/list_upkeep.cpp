#include <algorithm>

#include "melvo/responses.h"

namespace melvo {

namespace {

// Capacity limited to what the array really holds.
std::int32_t usable(std::size_t size, std::int32_t capacity) {
    return std::min<std::int32_t>(capacity, static_cast<std::int32_t>(size));
}

}  // namespace

void findKeynumber(std::span<const std::int32_t> list, std::int32_t largest, std::int32_t& position,
                   std::int32_t keynumber, bool& found, bool& error) {
    found = false;
    error = false;
    std::int32_t count = position;
    if (count <= 0) return;
    if (keynumber <= 0 || keynumber > largest) {
        error = true;
        return;
    }
    count = usable(list.size(), count);
    for (std::int32_t i = 1; i <= count; ++i) {
        if (list[i - 1] == keynumber) {
            found = true;
            position = i;
            return;
        }
    }
}

void deleteKeynumber(std::span<std::int32_t> list, std::int32_t capacity, std::int32_t& count, std::int32_t position) {
    capacity = usable(list.size(), capacity);
    if (count < 1 || count > capacity || position < 1 || position > count) return;
    for (std::int32_t i = position; i < count; ++i) list[i - 1] = list[i];
    list[count - 1] = 0;
    --count;
}

void deleteValue(std::span<float> list, std::int32_t capacity, std::int32_t& count, std::int32_t position) {
    capacity = usable(list.size(), capacity);
    if (count < 1 || count > capacity || position < 1 || position > count) return;
    for (std::int32_t i = position; i < count; ++i) list[i - 1] = list[i];
    list[count - 1] = 0.0f;
    --count;
}

void deleteRow(std::span<float> table, std::int32_t capacity, std::int32_t rowLength, std::int32_t& count,
               std::int32_t position) {
    if (rowLength < 1) return;
    capacity = usable(table.size() / static_cast<std::size_t>(rowLength), capacity);
    if (count < 1 || count > capacity || position < 1 || position > count) return;
    auto row = [&](std::int32_t k) {
        return table.subspan(static_cast<std::size_t>((k - 1) * rowLength), static_cast<std::size_t>(rowLength));
    };
    // Iterator forms: libc++ 14 (the WebAssembly build's) has no std::ranges algorithms.
    for (std::int32_t i = position; i < count; ++i) {
        const auto next = row(i + 1);
        std::copy(next.begin(), next.end(), row(i).begin());
    }
    const auto last = row(count);
    std::fill(last.begin(), last.end(), 0.0f);
    --count;
}

void appendKeynumber(std::span<std::int32_t> list, std::int32_t largest, std::int32_t capacity, std::int32_t& count,
                     std::int32_t keynumber, bool& error) {
    error = false;
    if (keynumber <= 0 || keynumber > largest) {
        error = true;
        return;
    }
    capacity = usable(list.size(), capacity);
    if (count >= capacity || count < 0) {
        error = true;
        return;
    }
    ++count;
    list[count - 1] = keynumber;
}

void appendValue(std::span<float> list, std::int32_t capacity, std::int32_t& count, float value, bool& error) {
    error = false;
    capacity = usable(list.size(), capacity);
    if (count >= capacity || count < 0) {
        error = true;
        return;
    }
    ++count;
    list[count - 1] = value;
}

void appendRow(std::span<float> table, std::int32_t capacity, std::int32_t rowLength, std::int32_t& count,
               std::span<const float> row, bool& error) {
    error = false;
    if (rowLength < 1) {
        error = true;
        return;
    }
    capacity = usable(table.size() / static_cast<std::size_t>(rowLength), capacity);
    if (count >= capacity || count < 0) {
        error = true;
        return;
    }
    ++count;
    auto target = table.subspan(static_cast<std::size_t>((count - 1) * rowLength), static_cast<std::size_t>(rowLength));
    std::size_t n = std::min(row.size(), target.size());
    std::copy(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(n), target.begin());
    std::fill(target.begin() + static_cast<std::ptrdiff_t>(n), target.end(), 0.0f);
}

}  // namespace melvo
