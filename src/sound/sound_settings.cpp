/*
 * Reads and writes the player's sound settings as seven keys in the sound section of the settings
 * file in a given folder. Both directions go through classIniFile and IniDocument. Reading falls
 * back key by key to the defaults of a fresh SoundSettings, so a missing file yields first-run
 * settings. Writing first reads the document for editing, then sets the seven keys and writes it
 * back. If that read fails, nothing is written.
 */
#include "sound/sound_settings.h"

#include "store/ini_file.h"

namespace drovash {
namespace {

const QString Section = QStringLiteral("sound");

classIniFile FileIn(const QString &folder) {
    classIniFile file;
    file.SetIniFile(folder, QString::fromLatin1(SoundSettingsFile));
    return file;
}

bool Switch(const IniDocument &document, const char *key, bool otherwise) {
    const QString text = IniKeyText(document.Value(Section, QString::fromLatin1(key)));
    // Only the exact texts "1" and "0" count; "true", "yes", an empty value or a missing key keep
    // the default.
    if (text == u"1")
        return true;
    if (text == u"0")
        return false;
    return otherwise;
}

int Volume(const IniDocument &document, const char *key, int otherwise) {
    bool ok = false;
    const int volume = IniKeyText(document.Value(Section, QString::fromLatin1(key))).toInt(&ok);
    // A value that is not an integer, or lies outside 0..100, reads as the default: "150", "-5"
    // and "loud" all give 100.
    return ok && volume >= 0 && volume <= 100 ? volume : otherwise;
}

} // namespace

SoundSettings ReadSoundSettings(const QString &folder) {
    const IniDocument document = FileIn(folder).Read();
    // A default-constructed SoundSettings supplies the first-run value for each key.
    const SoundSettings first;
    // The brace order follows the fields of SoundSettings, so four_colour is read last here
    // although it is written among the switches in the file.
    return {Switch(document, "music", first.music),
            Switch(document, "effects", first.effects),
            Switch(document, "voices", first.voices),
            Switch(document, "blue_cloth", first.blueCloth),
            Volume(document, "music_volume", first.musicVolume),
            Volume(document, "effects_volume", first.effectsVolume),
            Switch(document, "four_colour", first.fourColourDeck)};
}

void WriteSoundSettings(const QString &folder, const SoundSettings &settings) {
    classIniFile file = FileIn(folder);
    IniDocument document;
    // Without a readable document nothing is written, so a failed read never replaces the file
    // with only these keys.
    if (!file.ReadForEdit(document))
        return;
    auto set = [&](const char *key, const QString &value) {
        document.SetValue(Section, QString::fromLatin1(key), value);
    };
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    set("music", flag(settings.music));
    set("effects", flag(settings.effects));
    set("voices", flag(settings.voices));
    set("blue_cloth", flag(settings.blueCloth));
    set("music_volume", QString::number(settings.musicVolume));
    set("effects_volume", QString::number(settings.effectsVolume));
    set("four_colour", flag(settings.fourColourDeck));
    file.Write(document);
}

} // namespace drovash
