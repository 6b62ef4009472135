#pragma once
// Where the operator's web site is set: the environment's
// DROVASH_OPERATOR_SITE for one run (the practice table sets it), else the
// key "site" in section [operator] of site.ini beside the program, else the
// default site. An empty value means the operator has no web site.

#include "web/operator_site.h"

#include <QString>

#include <optional>

namespace drovash {

inline constexpr auto OperatorSiteFile = "site.ini";
inline constexpr auto OperatorSiteVariable = "DROVASH_OPERATOR_SITE";

OperatorSite ReadOperatorSite(const QString &folder, const std::optional<QString> &environment);

// The environment variable's value when it is set, even to empty text.
std::optional<QString> OperatorSiteFromEnvironment();

} // namespace drovash
