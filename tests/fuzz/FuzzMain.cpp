// A bounded random-input driver for the fuzz targets where libFuzzer is not available: it runs
// the seed corpus, then mutations of it from a fixed seed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Defined by the fuzz target linked with this driver; libFuzzer's usual entry point, so a target
// works with either.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr std::size_t kMaxInput = 4096;
// Pieces of JSON that random bytes would rarely form, among them a number beyond the range of
// double, an escaped NUL and booleans written as strings.
const std::string kTokens[] = {"{",  "}",     "[",       "]",     ":",        ",",
                               "\"", "null",  "true",    "false", "\"True\"", "\"1\"",
                               "-1", "1e999", "\\u0000", "\\\"",  "0"};

// Applies one to six edits to its own copy, so the seeds stay unchanged. A position may equal the
// size, which is valid for inserting; erasing and overwriting step back to the last byte. For "{}"
// position 2 becomes 1. Erasing past the end is cut short by std::string.
std::string mutate(std::string input, std::mt19937& random) {
    const int edits = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < edits; ++i) {
        const std::size_t at = input.empty() ? 0 : random() % (input.size() + 1);
        switch (random() % 4) {
        case 0:
            input.insert(at, kTokens[random() % std::size(kTokens)]);
            break;
        case 1:
            if (!input.empty())
                input.erase(at == input.size() ? at - 1 : at, 1 + random() % 8);
            break;
        case 2:
            input.insert(at, 1, static_cast<char>(random() % 256));
            break;
        default:
            if (!input.empty())
                input[at == input.size() ? at - 1 : at] = static_cast<char>(random() % 256);
        }
    }
    if (input.size() > kMaxInput)
        input.resize(kMaxInput);
    return input;
}

void run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

} // namespace

int main(int argc, char** argv) {
    long runs = 20000;
    std::vector<std::string> corpus;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("-runs=", 0) == 0) {
            // Text without digits reads as 0, which leaves just the seeds to run.
            runs = std::strtol(arg.c_str() + 6, nullptr, 10);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(arg)) {
            std::ifstream file(entry.path(), std::ios::binary);
            corpus.emplace_back(std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>());
        }
    }
    // Also keeps the modulo below from dividing by zero.
    if (corpus.empty())
        corpus.emplace_back("{}");
    // With the same seeds in the same order, the mutations repeat exactly from run to run.
    std::mt19937 random(12345);
    for (const auto& seed : corpus)
        run(seed);
    for (long i = 0; i < runs; ++i)
        run(mutate(corpus[random() % corpus.size()], random));
    // Reached when no input has brought the process down. The first number counts mutations,
    // without the plain seed runs.
    std::cout << "ran " << runs << " inputs from " << corpus.size() << " seeds without a fault\n";
    return 0;
}
