/*
 * Checks how an operator site setting becomes a host, a name for the welcome line and page
 * addresses. OperatorSite parses one setting string. ReadOperatorSite takes that string from an
 * environment value when one is given, or else from the site key of the operator section of
 * site.ini in a folder. An empty setting means no site. A setting with a file scheme, a path, user
 * info or a space inside the address falls back to the default host.
 */
#include "shell/operator_site_setting.h"
#include "web/operator_site.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace drovash {
namespace {

// rulesPage also decides the expected Known(): a site is known exactly when it has a rules page.
struct SiteCase {
    const char *name;
    QString setting;
    QString host;      // as the welcome line shows it
    QString rulesPage; // empty: no site
};

void PrintTo(const SiteCase &c, std::ostream *os) {
    *os << c.name;
}

class SiteSetting : public testing::TestWithParam<SiteCase> {};

TEST_P(SiteSetting, GivesTheHostAndItsPages) {
    const OperatorSite site(GetParam().setting);
    EXPECT_EQ(site.Host(), GetParam().host);
    EXPECT_EQ(site.RulesPage(), GetParam().rulesPage);
    EXPECT_EQ(site.Known(), !GetParam().rulesPage.isEmpty());
}

// Surrounding spaces are trimmed, an https scheme is kept for the pages and a trailing slash is
// dropped. A name may stand before an address with a scheme.
INSTANTIATE_TEST_SUITE_P(
    Cases, SiteSetting,
    testing::Values(SiteCase{"Host", u"ads.example"_qs, u"ads.example"_qs,
                             u"http://ads.example/rules/kelvra.html"_qs},
                    SiteCase{"HostAndPort", u" 127.0.0.1:8080 "_qs, u"127.0.0.1:8080"_qs,
                             u"http://127.0.0.1:8080/rules/kelvra.html"_qs},
                    SiteCase{"Https", u"https://ads.example/"_qs, u"ads.example"_qs,
                             u"https://ads.example/rules/kelvra.html"_qs},
                    SiteCase{"EmptyMeansNone", u""_qs, QString(), QString()},
                    SiteCase{"NamedBeforeItsAddress", u"练习场 http://127.0.0.1:4080"_qs,
                             u"127.0.0.1:4080"_qs, u"http://127.0.0.1:4080/rules/kelvra.html"_qs},
                    SiteCase{"FileFallsBack", u"file:///etc"_qs, u"www.kelvra.example"_qs,
                             u"http://www.kelvra.example/rules/kelvra.html"_qs},
                    SiteCase{"PathFallsBack", u"ads.example/x"_qs, u"www.kelvra.example"_qs,
                             u"http://www.kelvra.example/rules/kelvra.html"_qs},
                    SiteCase{"UserFallsBack", u"http://me@ads.example"_qs, u"www.kelvra.example"_qs,
                             u"http://www.kelvra.example/rules/kelvra.html"_qs},
                    SiteCase{"BlankFallsBack", u"ads example"_qs, u"www.kelvra.example"_qs,
                             u"http://www.kelvra.example/rules/kelvra.html"_qs}),
    [](const auto &info) { return std::string(info.param.name); });

// The name is every word before the address, and with no name it is the host. A name before a bare
// host without a scheme makes the whole setting fall back to the default host.
TEST(SiteSetting, TheWelcomeLineCallsTheSiteByItsNameWhenTheSettingGivesOne) {
    struct Case {
        const char *name;
        QString setting;
        QString welcome;
    };
    for (const Case &c :
         {Case{"a name", u"练习场 http://127.0.0.1:4080"_qs, u"练习场"_qs},
          Case{"a name of two words", u"Kelvra 练习场 https://a.example"_qs, u"Kelvra 练习场"_qs},
          Case{"no name", u"http://127.0.0.1:4080"_qs, u"127.0.0.1:4080"_qs},
          Case{"a name before a bare host", u"练习场 a.example"_qs, u"www.kelvra.example"_qs}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OperatorSite(c.setting).Name(), c.welcome);
    }
}

TEST(SiteSetting, TheAdPageFollowsTheLayout) {
    // A default-constructed site uses the default host, and the flag picks one of two ad pages. An
    // empty setting gives no ad page.
    const OperatorSite site;
    EXPECT_EQ(site.AdPage(true), u"http://www.kelvra.example/ad/adzop.php"_qs);
    EXPECT_EQ(site.AdPage(false), u"http://www.kelvra.example/ad/adzop_86.php"_qs);
    EXPECT_TRUE(OperatorSite(QString()).AdPage(true).isEmpty());
}

class SiteFile : public testing::Test {
protected:
    // Opening WriteOnly truncates, so each Write replaces the whole file.
    void Write(const QByteArray &text) {
        QFile file(folder.filePath(u"site.ini"_qs));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // nullopt means there is no environment value, so the file is read; an empty string is a value
    // and wins over the file.
    OperatorSite Read(const std::optional<QString> &environment = std::nullopt) {
        return ReadOperatorSite(folder.path(), environment);
    }
    QTemporaryDir folder;
};

// A missing file and a file without the site key both give the default host.
TEST_F(SiteFile, AMissingFileOrKeyGivesTheDefault) {
    EXPECT_EQ(Read().Host(), u"www.kelvra.example"_qs);
    Write("[operator]\nother=1\n");
    EXPECT_EQ(Read().Host(), u"www.kelvra.example"_qs);
}

TEST_F(SiteFile, TheFileNamesTheSiteAndAnEmptyKeyNone) {
    Write("[operator]\nsite=127.0.0.1:4080\n");
    EXPECT_EQ(Read().Host(), u"127.0.0.1:4080"_qs);
    // A site key that is present but empty gives no site, unlike a missing key.
    Write("[operator]\nsite=\n");
    EXPECT_FALSE(Read().Known());
}

TEST_F(SiteFile, TheEnvironmentWinsOverTheFile) {
    Write("[operator]\nsite=ads.example\n");
    // The environment's host replaces the file's, and an empty environment value gives no site
    // even though the file names one.
    EXPECT_EQ(Read(u"127.0.0.1:9"_qs).Host(), u"127.0.0.1:9"_qs);
    EXPECT_FALSE(Read(QString()).Known());
}

} // namespace
} // namespace drovash
