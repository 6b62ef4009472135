#pragma once
// Which picture-table entry each picture button shows at rest; its hover face
// is always the entry after it.

namespace drovash {

// Table buttons AnNiu(0..8) in AnNiuPicId.
constexpr int AnNiuNormalFace(int i) {
    return i < 2 ? 2 * i : i == 2 ? 6 : 2 * i + 2;
}
// Play buttons Operation(0..5) in OperationPicId.
constexpr int OperationNormalFace(int j) {
    return j <= 2 ? 3 * j : 2 * j + 3;
}
// Bid buttons btnJiaofen(0..2) in BidPicId; btnJiaofen(3) shares Operation(2)'s faces.
constexpr int BidNormalFace(int k) {
    return 2 * k;
}

inline constexpr int AnNiuStartFace = 4; // the start button before any hover
inline constexpr int Word1Picture = 516;
inline constexpr int Word2Picture = 517;
inline constexpr int Word1HoverPicture = 518;
inline constexpr int Word2HoverPicture = 519;

} // namespace drovash
