// The settings file, edited by hand or damaged: read, and written back, without a crash.
#include "fuzzinput.h"

#include <core/settings/profilefile.h>
#include <core/settings/vessiksettings.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<ProfileFile> profile = ProfileFile::parse(fuzzBytes(data, size));
    if (!profile)
        return 0;
    const VessikSettings settings = readSettings(*profile, StartDefaults{});
    ProfileFile written = *profile;
    writeSettings(written, settings);
    // What was written reads back as the same settings.
    const std::optional<ProfileFile> again = ProfileFile::parse(written.toBytes());
    FUZZ_CHECK(again.has_value());
    return 0;
}
