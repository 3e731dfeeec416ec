// The settings file, edited by hand or damaged: read, and written back, without a crash; what was
// written reads back as the same settings, and writing them again changes nothing more.
#include "fuzzinput.h"

#include <core/settings/profilefile.h>
#include <core/settings/vessiksettings.h>

#include <variant>

namespace {

// Every key's value the same in both, as the settings file holds them.
bool sameSettings(const VessikSettings& a, const VessikSettings& b) {
    for (const SettingRow& row : settingsTable()) {
        const bool same = std::visit(
            [&](const auto& field) {
                if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::monostate>)
                    return true;
                else
                    return a.*field == b.*field;
            },
            row.field);
        if (!same)
            return false;
    }
    return a.recentFiles == b.recentFiles;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<ProfileFile> profile = ProfileFile::parse(fuzzBytes(data, size));
    if (!profile)
        return 0;
    const StartDefaults defaults{10, 20, QStringLiteral("/home/user/")};
    const VessikSettings settings = readSettings(*profile, defaults);
    ProfileFile written = *profile;
    writeSettings(written, settings);
    const QByteArray bytes = written.toBytes();
    std::optional<ProfileFile> again = ProfileFile::parse(bytes);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(sameSettings(readSettings(*again, defaults), settings));
    writeSettings(*again, settings);
    FUZZ_CHECK(again->toBytes() == bytes);
    // Alone in a file of their own, they read back the same too.
    ProfileFile own;
    writeSettings(own, settings);
    FUZZ_CHECK(sameSettings(readSettings(own, defaults), settings));
    return 0;
}
