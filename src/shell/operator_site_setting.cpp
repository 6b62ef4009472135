/*
 * Resolves the operator's site in the header's order: the environment first, then site.ini, then
 * OperatorSite's default.
 */
#include "shell/operator_site_setting.h"

#include "store/ini_file.h"

#include <QtGlobal>

namespace drovash {

OperatorSite ReadOperatorSite(const QString &folder, const std::optional<QString> &environment) {
    // A variable set to empty text still wins, giving a site of empty text.
    if (environment)
        return OperatorSite(*environment);
    classIniFile file;
    file.SetIniFile(folder, QString::fromLatin1(OperatorSiteFile));
    const std::optional<QString> value =
        file.Read().Value(QStringLiteral("operator"), QStringLiteral("site"));
    return value ? OperatorSite(IniKeyText(value)) : OperatorSite();
}

std::optional<QString> OperatorSiteFromEnvironment() {
    // Set-ness is checked apart from the value, because an unset variable and an empty one both
    // read as empty text.
    if (!qEnvironmentVariableIsSet(OperatorSiteVariable))
        return std::nullopt;
    return qEnvironmentVariable(OperatorSiteVariable);
}

} // namespace drovash
