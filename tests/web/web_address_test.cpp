/*
 * Checks the address rules in IsWebAddress and the rules in IsLoopbackUrl and IsDesktopLink. Only
 * http and https addresses with a host pass IsWebAddress. Any blank, control character, delete or
 * non-ASCII character fails the whole address. One test reads the ad page address out of a raw
 * login reply frame. It then checks that the address stops at the field's end.
 */
#include "protocol/login_reply_frame.h"
#include "web/web_address.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <cstring>

namespace drovash {
namespace {

struct AddressCase {
    const char *name;
    // Any case in the scheme still passes, as UpperCaseScheme shows.
    QString address;
    // What IsWebAddress is expected to return for this address.
    bool web;
};

void PrintTo(const AddressCase &c, std::ostream *os) {
    *os << c.name;
}

class WebAddress : public testing::TestWithParam<AddressCase> {};

TEST_P(WebAddress, OnlyPlainHttpAndHttpsPass) {
    // The address is printed on failure, so a case with an invisible character can still be told
    // apart.
    EXPECT_EQ(IsWebAddress(GetParam().address), GetParam().web) << GetParam().address.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebAddress,
    testing::Values(AddressCase{"Http", u"http://ads.example/p?x=1"_qs, true},
                    AddressCase{"HttpsWithPort", u"https://127.0.0.1:8080/a.html"_qs, true},
                    AddressCase{"UpperCaseScheme", u"HTTP://ads.example/"_qs, true},
                    AddressCase{"File", u"file:///etc/passwd"_qs, false},
                    AddressCase{"JavaScript", u"javascript:alert(1)"_qs, false},
                    AddressCase{"Data", u"data:text/html,<b>x</b>"_qs, false},
                    AddressCase{"Ftp", u"ftp://ads.example/"_qs, false},
                    AddressCase{"NoHost", u"http:nohost"_qs, false},
                    AddressCase{"Empty", QString(), false},
                    AddressCase{"Blank", u"http://ads.example/a b"_qs, false},
                    AddressCase{"ControlCharacter", u"http://ads.example/\x01x"_qs, false},
                    AddressCase{"LineBreak", u"http://ads.example/\r\nX: y"_qs, false},
                    AddressCase{"Delete", u"http://ads.example/\x7f"_qs, false},
                    AddressCase{"Latin1Byte", QString::fromLatin1("http://ads.example/\xe9"),
                                false}),
    [](const auto &info) { return std::string(info.param.name); });

// The server fills all 100 bytes of the field with no zero byte: the address
// stops at the field's end and is judged like any other.
TEST(WebAddress, AFullFieldWithoutZeroByteIsReadToItsEnd) {
    // The braces zero every byte, so any field not set here reads as zeros.
    Frame frame{};
    frame[3] = 18;
    const std::string head = "http://ads.example/";
    // The address field runs from byte 16 to byte 115; the 19 characters of head start it and 81
    // 'a's fill the rest.
    std::memcpy(frame.data() + 16, head.data(), head.size());
    std::memset(frame.data() + 16 + head.size(), 'a', 100 - head.size());
    std::memset(frame.data() + 116, 'b', 20); // the bytes after the field are not the address's
    const QString address = AdPageAddress(frame);
    EXPECT_EQ(address.size(), 100);
    EXPECT_FALSE(address.contains(u'b'));
    EXPECT_TRUE(IsWebAddress(address));

    // Byte 46 is character 30 of the address, inside the run of 'a's. One bell character there is
    // enough to reject the whole address.
    frame[16 + 30] = 0x07;
    EXPECT_FALSE(IsWebAddress(AdPageAddress(frame)));
}

struct UrlCase {
    const char *name;
    const char *url;
    // Expected result of IsLoopbackUrl.
    bool loopback; // a page of this machine
    // Expected result of IsDesktopLink.
    bool desktop;  // the desktop may open it for a click
};

TEST(WebAddress, LoopbackPagesAndDesktopLinks) {
    const UrlCase cases[] = {
        {"loopback address", "http://127.0.0.1:8080/ad", true, true},
        {"anywhere in 127/8", "https://127.3.2.1/", true, true},
        {"localhost", "http://localhost/ad", true, true},
        {"ipv6 loopback", "http://[::1]:80/", true, true},
        {"127/8 written as ipv6", "http://[::ffff:127.0.0.1]/", true, true},
        {"just past 127/8", "http://128.0.0.1/", false, true},
        {"another ipv6 host", "http://[2001:db8::1]/", false, true},
        {"a host on the network", "http://192.0.2.7/ad", false, true},
        {"a name that only starts like loopback", "http://127.0.0.1.example/", false, true},
        {"a name", "https://ads.example/", false, true},
        {"a mail address", "mailto:ads@example.com", false, true},
        {"an empty mail address", "mailto:", false, false},
        {"a file on loopback's disk", "file://localhost/etc/passwd", false, false},
        {"a telephone number", "tel:12345", false, false},
        {"script", "javascript:alert(1)", false, false},
    };
    // Every URL is checked against both functions. The case name goes with each failure, so a row
    // that fails can be found. Together the rows show that a host only counts as loopback by its
    // address or as localhost, never by a prefix of its name. They also show that the file scheme
    // counts as neither, even on localhost.
    for (const UrlCase &c : cases) {
        const QUrl url(QString::fromLatin1(c.url));
        EXPECT_EQ(IsLoopbackUrl(url), c.loopback) << c.name;
        EXPECT_EQ(IsDesktopLink(url), c.desktop) << c.name;
    }
}

} // namespace
} // namespace drovash
