#pragma once
// The bundled example inputs of examples/, in the order of the rows of
// examples/analyses.csv, with the number of samples each holds.
namespace support {

struct ExampleFile {
    const char* name;
    int samples;
};

inline constexpr ExampleFile kExampleFiles[] = {
    {"SEAWATER.IN", 1}, {"RIVER.IN", 1}, {"SIERRA.IN", 2}, {"MORRO.IN", 1}, {"BOLLENTE.IN", 2},
};

// The samples of all of them, which is the rows of examples/analyses.csv.
constexpr int exampleSamples() {
    int n = 0;
    for (const ExampleFile& f : kExampleFiles) n += f.samples;
    return n;
}

}  // namespace support
