// Runs a fuzz driver without libFuzzer, on inputs of random bytes drawn from
// a fixed seed, or on the input files named:
//   fuzz_<name> [--seed N] [--runs N] [--seconds S] [--max-len N] [--save FILE] [FILE...]
// Run k's bytes depend only on the seed and k. --save writes each input to
// FILE before it runs, so the one that fails is left there to replay.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// SplitMix64: a small, fast generator that any seed starts well.
struct SplitMix {
    std::uint64_t state;
    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
};

struct Options {
    std::uint64_t seed = 1;
    std::uint64_t runs = 1000; // 0: until the time is up
    double seconds = 0;        // 0: no time limit
    std::size_t maxLength = 1024;
    std::string save;
    std::vector<std::string> files;
};

[[noreturn]] void Usage(const char* program)
{
    std::fprintf(stderr,
                 "usage: %s [--seed N] [--runs N] [--seconds S] [--max-len N] [--save FILE] "
                 "[FILE...]\n",
                 program);
    std::exit(2);
}

Options Parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seed" && hasValue) {
            o.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--runs" && hasValue) {
            o.runs = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--seconds" && hasValue) {
            o.seconds = std::strtod(argv[++i], nullptr);
        } else if (arg == "--max-len" && hasValue) {
            o.maxLength = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--save" && hasValue) {
            o.save = argv[++i];
        } else if (arg.starts_with("-")) {
            Usage(argv[0]);
        } else {
            o.files.push_back(arg);
        }
    }
    if (o.runs == 0 && o.seconds <= 0) {
        Usage(argv[0]);
    }
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    const Options o = Parse(argc, argv);
    const char* slash = std::strrchr(argv[0], '/');
    const char* name = slash != nullptr ? slash + 1 : argv[0];

    if (!o.files.empty()) {
        for (const std::string& file : o.files) {
            std::ifstream stream(file, std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        }
        std::printf("%s: %zu inputs from files\n", name, o.files.size());
        return 0;
    }

    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<std::uint8_t> bytes(o.maxLength);
    std::uint64_t run = 0;
    for (; o.runs == 0 || run < o.runs; ++run) {
        if (o.seconds > 0 && elapsed() >= o.seconds) {
            break;
        }
        SplitMix random{o.seed * 0x100000001b3ULL ^ run};
        const std::size_t size = random.next() % (o.maxLength + 1);
        for (std::size_t i = 0; i < size; i += sizeof(std::uint64_t)) {
            const std::uint64_t word = random.next();
            std::memcpy(bytes.data() + i, &word, std::min(sizeof word, size - i));
        }
        if (!o.save.empty()) {
            std::ofstream(o.save, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(size));
        }
        LLVMFuzzerTestOneInput(bytes.data(), size);
    }
    std::printf("%s: %llu runs in %.1f s (seed %llu)\n", name, static_cast<unsigned long long>(run),
                elapsed(), static_cast<unsigned long long>(o.seed));
    return 0;
}
