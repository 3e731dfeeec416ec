#include <core/settings/vessiksettings.h>

#include <benchmark/benchmark.h>

// Reading and writing the settings file as start-up and exit do.
static void BM_SettingsRoundTrip(benchmark::State& state) {
    ProfileFile seed;
    writeSettings(seed, defaultSettings({}));
    const QByteArray bytes = seed.toBytes();
    for (auto _ : state) {
        ProfileFile profile = ProfileFile::fromBytes(bytes);
        VessikSettings settings = readSettings(profile, {});
        writeSettings(profile, settings);
        benchmark::DoNotOptimize(profile.toBytes());
    }
}
BENCHMARK(BM_SettingsRoundTrip);
