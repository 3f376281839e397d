// The samples of a run on several threads, the output as from one state.
//
// One reader (the calling thread) runs startSample for every sample in input
// order, each into a slot of its own; workers run finishSample on the slots;
// one writer emits each slot's report and console text in input order. A
// bounded ring of slots is reused, so memory does not grow with the input.
//
// Why the order is safe. A run in one state carries values from one sample to
// the next; each is handled here:
// - Database and RunTables (DELH, TABL and LOGK changes, IDLDONE, the lists of
//   altered reactions) are written only by startSample (the option records,
//   the data list) and only read by finishSample. The reader passes them from
//   the previous sample's slot to the next before its startSample, so every
//   sample sees the changes of the samples before it and none after it.
// - Derived KT keeps, for a log K out of range, the value of an earlier
//   sample. KT is ten to KTLOG, which only startSample writes (the van 't Hoff
//   correction and the analytical expressions); the reader passes KTLOG on
//   with the tables, and finishSample raises KT from it.
// - LOGACT keeps, for a species below the listing floor, an earlier report's
//   value. The report reads an old value only for a ratio species whose
//   molality is not a number; then the worker asks for it (fill below), and
//   waits until the writer has emitted every earlier sample. The writer keeps
//   LOGACT as a run in one state holds it, from each sample's LOGACTSET.
// - Everything else finishSample reads it first sets, or startSample resets
//   (the records, molalities and activities, the pe values, DISREGARDED),
//   so whatever an earlier occupant left in a slot is never read.
// - Output: startSample and finishSample write to the slot's own buffers; the
//   writer alone touches the run's files, and tells the hook, in input order.
#include "zelkor/run/pipeline.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "layout/io.h"

namespace zelkor {

namespace {

bool endsRun(SampleStart start) { return start == SampleStart::End || start == SampleStart::Failed; }

// Waits for a condition another thread makes true. In a busy run the wait is
// short, so it spins a little before it sleeps; the other side wakes it only
// when someone sleeps, so a handoff between busy threads costs no system call.
// The condition reads atomics that its maker stores before calling wake.
class Waiter {
public:
    template <class Ready>
    void wait(Ready ready) {
        for (int i = 0; i < kSpins; ++i) {
            if (ready()) return;
            pause();
        }
        std::unique_lock lock(m_);
        sleepers_.fetch_add(1);
        cv_.wait(lock, ready);
        sleepers_.fetch_sub(1);
    }
    // How many wait asleep now.
    int sleeping() const { return sleepers_.load(); }
    // One sleeper when one can go on (a sample to take), all when each must look.
    void wake(bool all = false) {
        if (sleepers_.load() == 0) return;
        std::lock_guard lock(m_);
        if (all) {
            cv_.notify_all();
        } else {
            cv_.notify_one();
        }
    }

private:
    // Some tens of microseconds: longer than a handoff in a busy run, short
    // enough to leave the cores to others when the run waits on its file.
    static constexpr int kSpins = 2000;

    static void pause() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::atomic<int> sleepers_{0};
};

class Pipeline;

struct Slot final : EarlierLogActivities {
    RunState s;
    layout::StringSink report, console;
    SampleStart start = SampleStart::End;
    SampleEnd end = SampleEnd::Converged;
    long seq = 0;
    std::atomic<bool> done{false};  // computed (or the run's end), not yet emitted
    Pipeline* pipeline = nullptr;

    void fill(ReportState& r) override;
};

class Pipeline {
public:
    Pipeline(RunState& s, int jobs, SampleHook* hook) : s_(s), jobs_(jobs < 1 ? 1 : jobs), hook_(hook) {}

    RunOutcome run() {
        const int jobs = jobs_;
        if (jobs == 1) return runInline();
        // Sixteen samples in flight per thread ride out a slow sample and a late
        // wake-up; past 256 slots, two per thread keep every thread fed.
        makeSlots(static_cast<std::size_t>(std::min(16 * jobs, std::max(256, 2 * jobs))));
        std::vector<std::thread> workers;
        try {
            for (int k = 0; k < jobs; ++k) workers.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            // Fewer threads than asked: the ones there are do the work.
        }
        std::thread writer;
        if (!workers.empty()) {
            try {
                writer = std::thread([this] { write(); });
            } catch (const std::system_error&) {}
        }
        workerCount_ = static_cast<int>(workers.size());
        if (!writer.joinable()) {
            stopWorkers(workers);
            slots_.clear();
            return runInline();
        }
        read();
        for (std::thread& w : workers) w.join();
        writer.join();
        finishRun(slotFor(last_.load()));
        return tally_.outcome();
    }

    // The LOGACT values a run in one state holds before sample seq: the
    // writer's, once it has emitted every earlier sample.
    void fillEarlier(long seq, ReportState& r) {
        writtenWaiter_.wait([&] { return written_.load() >= seq; });
        for (int i = 1; i <= kSpecies; ++i)
            if (r.LOGACTSET(i) == 0) r.LOGACT(i) = logact_(i);
    }

private:
    void makeSlots(std::size_t n) {
        slots_.clear();
        for (std::size_t k = 0; k < n; ++k) {
            auto slot = std::make_unique<Slot>();
            slot->s = s_;
            slot->s.files.report = &slot->report;
            slot->s.files.console = &slot->console;
            slot->s.report.earlier = slot.get();
            slot->pipeline = this;
            slots_.push_back(std::move(slot));
        }
        logact_ = s_.report.LOGACT;
    }

    // One slot, on this thread: the state carries everything itself.
    RunOutcome runInline() {
        auto slot = std::make_unique<Slot>();
        slot->s = s_;
        slot->s.files.report = &slot->report;
        slot->s.files.console = &slot->console;
        slot->s.report.earlier = nullptr;
        for (long k = 0;; ++k) {
            slot->seq = k;
            slot->report.clear();
            slot->console.clear();
            slot->start = startSample(slot->s);
            if (!endsRun(slot->start)) compute(*slot);
            emit(*slot);
            if (endsRun(slot->start)) break;
        }
        logact_ = slot->s.report.LOGACT;
        finishRun(*slot);
        return tally_.outcome();
    }

    Slot& slotFor(long k) { return *slots_[static_cast<std::size_t>(k) % slots_.size()]; }

    // The values a run in one state carries into sample k from sample k-1 (see the top).
    static void carry(const RunState& from, RunState& to) {
        if (to.tables.EDITS != from.tables.EDITS || to.tables.IDLDONE != from.tables.IDLDONE) {
            to.db = from.db;
            to.tables = from.tables;
        }
        to.derived.KTLOG = from.derived.KTLOG;
    }

    void read() {
        const long n = static_cast<long>(slots_.size());
        for (long k = 0;; ++k) {
            Slot& slot = slotFor(k);
            writtenWaiter_.wait([&] { return k - written_.load() < n; });
            // The previous sample's slot is read here while a worker may read it
            // too: finishSample never writes what carry reads.
            if (k > 0) carry(slotFor(k - 1).s, slot.s);
            slot.s.files.input = s_.files.input;
            slot.seq = k;
            slot.report.clear();
            slot.console.clear();
            slot.start = startSample(slot.s);
            if (endsRun(slot.start)) {
                last_.store(k);
                slot.done.store(true);
                readyWaiter_.wake(true);
                doneWaiter_.wake();
                return;
            }
            filled_.store(k + 1);
            // A worker still awake takes the sample without a system call; a
            // sleeper is woken only when more samples wait than workers are
            // awake to take them (a worker about to sleep looks at filled_
            // after counting itself a sleeper, so none is left waiting).
            if (k + 1 - claimed_.load() > workerCount_ - readyWaiter_.sleeping()) readyWaiter_.wake();
        }
    }

    // Takes the next sample handed on, or -1 once the run has ended.
    long claim() {
        for (;;) {
            long c = claimed_.load();
            readyWaiter_.wait([&] { return claimed_.load() < filled_.load() || last_.load() >= 0; });
            c = claimed_.load();
            if (c < filled_.load()) {
                if (claimed_.compare_exchange_weak(c, c + 1)) return c;
            } else if (last_.load() >= 0) {
                return -1;
            }
        }
    }

    void work() {
        for (long k = claim(); k >= 0; k = claim()) {
            Slot& slot = slotFor(k);
            compute(slot);
            slot.done.store(true);
            // The writer waits only for the sample it emits next; it looks at
            // done after moving written_ on, so a later sample needs no wake.
            if (written_.load() == k) doneWaiter_.wake();
        }
    }

    void compute(Slot& slot) {
        slot.end = slot.start == SampleStart::Ready ? finishSample(slot.s) : SampleEnd::Rejected;
    }

    void write() {
        for (long k = 0;; ++k) {
            Slot& slot = slotFor(k);
            doneWaiter_.wait([&] { return slot.done.load(); });
            emit(slot);
            const bool last = endsRun(slot.start);
            if (!last) {
                for (int i = 1; i <= kSpecies; ++i)
                    if (slot.s.report.LOGACTSET(i) != 0) logact_(i) = slot.s.report.LOGACT(i);
            }
            slot.done.store(false);
            written_.store(k + 1);
            writtenWaiter_.wake(true);
            if (last) return;
        }
    }

    // The sample's text to the run's sinks, a write lost in its buffers marking
    // them too; then the hook, as a run in one state tells it.
    void emit(Slot& slot) {
        tally_.started(slot.start);
        if (slot.start == SampleStart::Ready) tally_.finished(slot.end);
        layout::Sink& report = *s_.files.report;
        if (!slot.report.text().empty()) report.put(slot.report.text(), false);
        if (slot.report.failed()) report.markFailed();
        if (s_.files.console != nullptr) {
            if (!slot.console.text().empty()) s_.files.console->put(slot.console.text(), false);
            if (slot.console.failed()) s_.files.console->markFailed();
        }
        if (hook_ != nullptr && slot.start != SampleStart::End) hook_->sampleDone(slot.s, slot.start, slot.end);
    }

    void stopWorkers(std::vector<std::thread>& workers) {
        last_.store(0);
        readyWaiter_.wake(true);
        for (std::thread& w : workers) w.join();
        workers.clear();
        last_.store(-1);
    }

    // The caller's state ends as a run in one state would leave it.
    void finishRun(const Slot& last) {
        s_.db = last.s.db;
        s_.tables = last.s.tables;
        s_.derived.KTLOG = last.s.derived.KTLOG;
        s_.report.LOGACT = logact_;
    }

    RunState& s_;
    const int jobs_;
    int workerCount_ = 0;  // the workers started, perhaps fewer than asked
    SampleHook* const hook_;
    std::vector<std::unique_ptr<Slot>> slots_;
    RunTally tally_;                  // the writer's (or the inline run's)
    Keyed<double, kSpecies> logact_;  // LOGACT as a run in one state holds it after the samples written

    std::atomic<long> filled_{0};   // samples handed to the workers
    std::atomic<long> claimed_{0};  // samples the workers have taken
    std::atomic<long> written_{0};  // samples the writer has emitted
    std::atomic<long> last_{-1};    // the sample that ended the run (End or Failed), once read
    Waiter readyWaiter_;            // workers, for a sample to take
    Waiter doneWaiter_;             // the writer, for the next sample to be done
    Waiter writtenWaiter_;          // the reader (a free slot) and workers (earlier LOGACT)
};

void Slot::fill(ReportState& r) { pipeline->fillEarlier(seq, r); }

}  // namespace

RunOutcome runPipeline(RunState& s, int jobs, SampleHook* hook) { return Pipeline(s, jobs, hook).run(); }

}  // namespace zelkor
