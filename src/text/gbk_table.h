#pragma once
// The GBK code page's two-byte codes, as the system's converter reads them
// (written by tools/gbk-table).

namespace drovash {

// Lead bytes 0x81 to 0xFE; trail bytes 0x40 to 0xFE without 0x7F.
inline constexpr int GbkLeads = 126;
inline constexpr int GbkTrails = 190;
extern const char16_t GbkPairs[GbkLeads][GbkTrails];

// Characters without a code that writing leaves out altogether instead of
// writing '?' (the invisible formatting characters), as runs of code points.
struct GbkRun {
    char32_t first, last;
};
inline constexpr int GbkLeftOutRuns = 17;
extern const GbkRun GbkLeftOut[GbkLeftOutRuns];

} // namespace drovash
