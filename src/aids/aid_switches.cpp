/*
 * Reads section aids of the settings file in a folder, one switch per aid; SwitchOn leaves an aid
 * on when its key is missing or when the value's IniKeyText is anything but "0".
 */
#include "aids/aid_switches.h"

#include "store/ini_file.h"

namespace drovash {
namespace {

bool SwitchOn(const IniDocument &document, const char *key) {
    const std::optional<QString> value =
        document.Value(QStringLiteral("aids"), QString::fromLatin1(key));
    return !value || IniKeyText(value) != QStringLiteral("0");
}

} // namespace

AidSwitches ReadAidSwitches(const QString &folder) {
    classIniFile file;
    file.SetIniFile(folder, QString::fromLatin1(AidSwitchesFile));
    const IniDocument document = file.Read();
    return {SwitchOn(document, "wild_marks"), SwitchOn(document, "card_counter"),
            SwitchOn(document, "auto_play_badge")};
}

} // namespace drovash
