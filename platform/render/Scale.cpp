// Scaled drawing of one surface into another: nearest-pixel, or smooth (bilinear when
// enlarging, area average when reducing), done in two separable passes with integer weights.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/render/Draw.h"

namespace raster {
namespace {

// Weights are in 1/256 of a source pixel, so that two 8-bit channels of a pixel (red and blue,
// green and alpha) can be weighted in one 32-bit multiply without running into each other.
constexpr int kOne = 256;
constexpr Pixel kLanes = 0x00FF00FFu;

// The filter taps of every output index along one axis, flattened: output i reads `count[i]`
// source indices from `first[i]` on, with the weights `w[start[i]] ...` (summing to kOne).
struct AxisTaps {
    std::vector<int> first, count, start, w;
};

// Taps for output indices i0..i1-1 of dn outputs over source indices s0..s0+sn-1.
AxisTaps TapsFor(int i0, int i1, int dn, int s0, int sn, Filter f)
{
    AxisTaps t;
    const double scale = static_cast<double>(sn) / dn;
    for (int i = i0; i < i1; ++i) {
        t.first.push_back(0);
        t.count.push_back(0);
        t.start.push_back(static_cast<int>(t.w.size()));
        const double c = (i + 0.5) * scale; // centre in source coordinates, relative to s0
        auto one = [&](int k) {
            t.first.back() = s0 + k;
            t.count.back() = 1;
            t.w.push_back(kOne);
        };
        if (f == Filter::Nearest) {
            one(std::clamp(static_cast<int>(c), 0, sn - 1));
        } else if (scale <= 1.0) {
            // Enlarging: bilinear between the two nearest source pixels.
            double u = c - 0.5;
            int k0 = static_cast<int>(std::floor(u));
            int wb = static_cast<int>(std::lround((u - k0) * kOne));
            int a = std::clamp(k0, 0, sn - 1), b = std::clamp(k0 + 1, 0, sn - 1);
            if (a == b || wb == 0)
                one(a);
            else if (wb == kOne)
                one(b);
            else {
                t.first.back() = s0 + a;
                t.count.back() = 2;
                t.w.push_back(kOne - wb);
                t.w.push_back(wb);
            }
        } else {
            // Reducing: the average of the source area that the output pixel covers.
            double lo = c - scale / 2, hi = c + scale / 2;
            int k0 = std::max(0, static_cast<int>(std::floor(lo)));
            int k1 = std::min(sn, static_cast<int>(std::ceil(hi)));
            if (k1 <= k0) {
                one(std::clamp(k0, 0, sn - 1));
                continue;
            }
            t.first.back() = s0 + k0;
            t.count.back() = k1 - k0;
            int sum = 0, big = static_cast<int>(t.w.size());
            for (int k = k0; k < k1; ++k) {
                double cover = std::min(hi, k + 1.0) - std::max(lo, static_cast<double>(k));
                int w = static_cast<int>(std::lround(cover / scale * kOne));
                t.w.push_back(w);
                sum += w;
                if (w > t.w[big])
                    big = static_cast<int>(t.w.size()) - 1;
            }
            t.w[big] += kOne - sum;
        }
    }
    return t;
}

// Four 16-bit lanes a pixel, two pixels a vector: the row pass weighs two outputs at once.
// (GCC's and Clang's vector types, SSE2 code on both of our targets.)
typedef std::uint16_t Lanes __attribute__((vector_size(16)));
typedef std::uint8_t PixelPair __attribute__((vector_size(8)));
typedef std::uint8_t FourPixels __attribute__((vector_size(16)));

// The weighted sum of `n` pixels `step` apart, each channel rounded back to 8 bits: per channel
// (sum of value x weight + 128) / 256, the weights summing to kOne, so that no sum leaves its
// 16 bits (the lanes never carry into each other).
inline Pixel Weigh(const Pixel* p, std::ptrdiff_t step, const int* w, int n)
{
    if (n == 1)
        return *p;
    Pixel rb = 0, ga = 0;
    for (int k = 0; k < n; ++k, p += step) {
        Pixel v = *p;
        rb += (v & kLanes) * static_cast<Pixel>(w[k]);
        ga += ((v >> 8) & kLanes) * static_cast<Pixel>(w[k]);
    }
    rb = ((rb + 0x00800080u) >> 8) & kLanes;
    ga = ((ga + 0x00800080u) >> 8) & kLanes;
    return rb | (ga << 8);
}

// The horizontal taps as the row pass reads them: every output reads the same number of source
// pixels, `n`, from `first[i]` on (relative to the span), with weight 0 for those beyond its own
// taps. The window is moved left where it would reach past the span, so every read is inside
// it. The weights of outputs 2j and 2j+1 lie side by side, one vector a tap:
// w[j * n + t] = {w(2j, t) x 4, w(2j+1, t) x 4}. A zero weight adds nothing and a single tap of
// kOne gives its pixel back, so the outputs are those of Weigh.
//
// With two to four taps an output (and a span of four pixels at least), every output reads the
// four pixels from first[i] on, in one load, and its weights are two vectors of its own:
// w[2i] = {w(i, 0) x 4, w(i, 1) x 4}, w[2i + 1] = {w(i, 2) x 4, w(i, 3) x 4}.
struct RowTaps {
    int n = 1;
    int most = 1;   // the most taps of any output
    bool four = false;
    std::vector<int> first;
    std::vector<std::uint16_t> w;   // eight lanes a vector (kept unaligned: 32-bit Windows'
                                    // heap gives no 16-byte alignment)
    Lanes W(std::size_t j) const
    {
        Lanes v;
        std::memcpy(&v, &w[j * 8], sizeof v);
        return v;
    }
};

RowTaps RowTapsFor(const AxisTaps& tx, int spanL, int span)
{
    RowTaps r;
    const std::size_t outputs = tx.first.size();
    for (int c : tx.count)
        r.n = std::max(r.n, c);
    r.most = r.n;
    r.first.resize(outputs);
    if (r.n >= 2 && r.n <= 4 && span >= 4) {
        r.n = 4;
        r.four = true;
        r.w.assign(outputs * 2 * 8, 0);
        for (std::size_t i = 0; i < outputs; ++i) {
            const int own = tx.first[i] - spanL;
            const int f = std::min(own, span - 4);
            r.first[i] = f;
            for (int k = 0; k < tx.count[i]; ++k) {
                const int t = own - f + k;
                for (int c = 0; c < 4; ++c)
                    r.w[(2 * i + t / 2) * 8 + t % 2 * 4 + c] = static_cast<std::uint16_t>(tx.w[tx.start[i] + k]);
            }
        }
        return r;
    }
    r.w.assign((outputs + 1) / 2 * static_cast<std::size_t>(r.n) * 8, 0);
    for (std::size_t i = 0; i < outputs; ++i) {
        const int own = tx.first[i] - spanL;
        const int f = std::min(own, span - r.n);
        r.first[i] = f;
        std::uint16_t* w = &r.w[i / 2 * static_cast<std::size_t>(r.n) * 8];
        const int lane = i % 2 ? 4 : 0;
        for (int k = 0; k < tx.count[i]; ++k)
            for (int c = 0; c < 4; ++c)
                w[(own - f + k) * 8 + lane + c] = static_cast<std::uint16_t>(tx.w[tx.start[i] + k]);
    }
    return r;
}

// The horizontal pass of one row: `line` (the span's pixels) weighed into `out`, n outputs.
// kTaps is the taps an output (0: r.n, any number).
template <int kTaps>
void WeighRow(const Pixel* line, const RowTaps& r, const AxisTaps& tx, int spanL, int n, Pixel* out)
{
    const int taps = kTaps > 0 ? kTaps : r.n;
    std::size_t w = 0;
    int i = 0;
    for (; i + 1 < n; i += 2, w += static_cast<std::size_t>(taps)) {
        const Pixel* a = line + r.first[i];
        const Pixel* b = line + r.first[i + 1];
        Lanes sum = {128, 128, 128, 128, 128, 128, 128, 128};
        for (int k = 0; k < taps; ++k) {
            const std::uint64_t ab = a[k] | static_cast<std::uint64_t>(b[k]) << 32;
            PixelPair bytes;
            std::memcpy(&bytes, &ab, sizeof bytes);
            sum += __builtin_convertvector(bytes, Lanes) * r.W(w + static_cast<std::size_t>(k));
        }
        const PixelPair two = __builtin_convertvector(sum >> 8, PixelPair);
        std::memcpy(out + i, &two, sizeof two);
    }
    if (i < n)
        out[i] = Weigh(line + (tx.first[i] - spanL), 1, &tx.w[tx.start[i]], tx.count[i]);
}

// The row pass with four pixels an output (RowTaps::four).
void WeighRowFour(const Pixel* line, const RowTaps& r, const AxisTaps& tx, int spanL, int n, Pixel* out)
{
    const FourPixels zero{};
    // One output's four pixels weighed: lanes 0-3 taps 0 and 2, lanes 4-7 taps 1 and 3.
    auto weigh = [&](int i) {
        FourPixels px;
        std::memcpy(&px, line + r.first[i], sizeof px);
        const Lanes lo = reinterpret_cast<Lanes>(
            __builtin_shufflevector(px, zero, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
        const Lanes hi = reinterpret_cast<Lanes>(
            __builtin_shufflevector(px, zero, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
        return lo * r.W(2 * static_cast<std::size_t>(i)) + hi * r.W(2 * static_cast<std::size_t>(i) + 1);
    };
    const Lanes half = {128, 128, 128, 128, 128, 128, 128, 128};
    int i = 0;
    for (; i + 1 < n; i += 2) {
        const Lanes a = weigh(i), b = weigh(i + 1);
        const Lanes sum = __builtin_shufflevector(a, b, 0, 1, 2, 3, 8, 9, 10, 11) +
                          __builtin_shufflevector(a, b, 4, 5, 6, 7, 12, 13, 14, 15) + half;
        const PixelPair two = __builtin_convertvector(sum >> 8, PixelPair);
        std::memcpy(out + i, &two, sizeof two);
    }
    if (i < n)
        out[i] = Weigh(line + (tx.first[i] - spanL), 1, &tx.w[tx.start[i]], tx.count[i]);
}

void WeighRow(const Pixel* line, const RowTaps& r, const AxisTaps& tx, int spanL, int n, Pixel* out)
{
    if (r.four) {
        WeighRowFour(line, r, tx, spanL, n, out);
        return;
    }
    switch (r.n) {
    case 1:
        // One tap an output, of weight kOne: its pixel as it is.
        for (int i = 0; i < n; ++i)
            out[i] = line[r.first[i]];
        break;
    case 2: WeighRow<2>(line, r, tx, spanL, n, out); break;
    case 3: WeighRow<3>(line, r, tx, spanL, n, out); break;
    case 4: WeighRow<4>(line, r, tx, spanL, n, out); break;
    default: WeighRow<0>(line, r, tx, spanL, n, out); break;
    }
}

// The vertical pass of one output row: the `ny` source rows from `top` on, over the span,
// weighed byte by byte (every channel of every pixel alike) into `out`. kRows is ny (0: any).
template <int kRows>
void WeighColumns(const Surface& src, int top, int spanL, int span, const int* wy, int ny, std::uint8_t* __restrict out,
                  std::vector<std::uint16_t>& sum)
{
    const int rows = kRows > 0 ? kRows : ny;
    const int bytes = span * 4;
    auto line = [&](int j) { return reinterpret_cast<const std::uint8_t*>(src.row(top + j) + spanL); };
    if constexpr (kRows == 2 || kRows == 3) {
        const std::uint8_t* __restrict s0 = line(0);
        const std::uint8_t* __restrict s1 = line(1);
        const std::uint8_t* __restrict s2 = line(rows - 1);
        const std::uint16_t w0 = static_cast<std::uint16_t>(wy[0]), w1 = static_cast<std::uint16_t>(wy[1]);
        const std::uint16_t w2 = static_cast<std::uint16_t>(kRows == 3 ? wy[2] : 0);
        for (int k = 0; k < bytes; ++k) {
            std::uint16_t v = static_cast<std::uint16_t>(128 + s0[k] * w0 + s1[k] * w1);
            if constexpr (kRows == 3)
                v = static_cast<std::uint16_t>(v + s2[k] * w2);
            out[k] = static_cast<std::uint8_t>(v >> 8);
        }
    } else {
        sum.assign(static_cast<std::size_t>(bytes), 128);
        std::uint16_t* __restrict acc = sum.data();
        for (int j = 0; j < rows; ++j) {
            const std::uint8_t* __restrict s = line(j);
            const std::uint16_t w = static_cast<std::uint16_t>(wy[j]);
            for (int k = 0; k < bytes; ++k)
                acc[k] = static_cast<std::uint16_t>(acc[k] + s[k] * w);
        }
        for (int k = 0; k < bytes; ++k)
            out[k] = static_cast<std::uint8_t>(acc[k] >> 8);
    }
}

// `sum` is room for the sums of more than three rows.
void WeighColumns(const Surface& src, int top, int spanL, int span, const int* wy, int ny, Pixel* out,
                  std::vector<std::uint16_t>& sum)
{
    auto* bytes = reinterpret_cast<std::uint8_t*>(out);
    if (ny == 2)
        WeighColumns<2>(src, top, spanL, span, wy, ny, bytes, sum);
    else if (ny == 3)
        WeighColumns<3>(src, top, spanL, span, wy, ny, bytes, sum);
    else
        WeighColumns<0>(src, top, spanL, span, wy, ny, bytes, sum);
}

inline void Put(Pixel& o, Pixel p, int alpha, bool copy)
{
    if (copy) {
        o = (p & 0xFFFFFFu) | (static_cast<Pixel>(AlphaOf(p) * alpha / 255) << 24);
        return;
    }
    if (alpha >= 255 && (p >> 24) == 255) {
        o = p;
        return;
    }
    BlendPixel(o, ColorOf(p), AlphaOf(p) * alpha / 255);
}

void Draw(Surface& dst, const Rect& dstRect, const Surface& src, const Rect& srcRect, Filter f, int alpha,
          bool copy, const TColor* key)
{
    if (alpha <= 0 || dstRect.empty())
        return;
    Rect sr = srcRect.intersect(src.bounds());
    if (sr.empty())
        return;
    Rect vis = dst.toClipped(dstRect);
    if (vis.empty())
        return;
    Rect d = dstRect.offset(dst.origin().x, dst.origin().y); // absolute
    if (!key && !copy && alpha >= 255 && d.width() == sr.width() && d.height() == sr.height()) {
        // Unscaled: straight copies of opaque pixels, blends of the others.
        for (int y = vis.top; y < vis.bottom; ++y) {
            const Pixel* sp = src.row(sr.top + (y - d.top)) + sr.left + (vis.left - d.left);
            Pixel* o = dst.row(y) + vis.left;
            for (int i = 0, n = vis.width(); i < n; ++i) {
                Pixel p = sp[i];
                if ((p >> 24) == 255)
                    o[i] = p;
                else
                    BlendPixel(o[i], ColorOf(p), AlphaOf(p));
            }
        }
        return;
    }
    if (key)
        f = Filter::Nearest; // the key colour must not blend into its neighbours
    AxisTaps tx = TapsFor(vis.left - d.left, vis.right - d.left, d.width(), sr.left, sr.width(), f);
    AxisTaps ty = TapsFor(vis.top - d.top, vis.bottom - d.top, d.height(), sr.top, sr.height(), f);

    // Only the source columns that the horizontal taps read go through the vertical pass.
    int spanL = tx.first.front(), spanR = spanL;
    for (std::size_t i = 0; i < tx.first.size(); ++i) {
        spanL = std::min(spanL, tx.first[i]);
        spanR = std::max(spanR, tx.first[i] + tx.count[i]);
    }
    const int span = spanR - spanL;
    const RowTaps rx = RowTapsFor(tx, spanL, span);
    const int n = vis.width();
    // A scaled copy (the painter's cache) goes straight into its rows; anything else is weighed
    // into a row of its own first and then put, blended or left out.
    const bool straight = copy && !key && alpha >= 255;
    std::vector<Pixel> column(static_cast<std::size_t>(span)), weighed(straight ? 0 : static_cast<std::size_t>(n));
    std::vector<std::uint16_t> sums;
    for (int y = vis.top; y < vis.bottom; ++y) {
        const std::size_t iy = static_cast<std::size_t>(y - vis.top);
        const int ny = ty.count[iy];
        const Pixel* line = src.row(ty.first[iy]) + spanL;
        if (ny > 1) {
            WeighColumns(src, ty.first[iy], spanL, span, &ty.w[ty.start[iy]], ny, column.data(), sums);
            line = column.data();
        }
        Pixel* o = dst.row(y) + vis.left;
        if (straight) {
            WeighRow(line, rx, tx, spanL, n, o);
            continue;
        }
        WeighRow(line, rx, tx, spanL, n, weighed.data());
        const Pixel* p = weighed.data();
        // (An alpha above 255 weighs each pixel's own alpha up too, unless no output reads more
        // than two source pixels.)
        if (!key && !copy && (alpha == 255 || (alpha > 255 && rx.most <= 2))) {
            // The common case, an opaque picture: no blending.
            for (int i = 0; i < n; ++i) {
                if ((p[i] >> 24) == 255)
                    o[i] = p[i];
                else
                    BlendPixel(o[i], ColorOf(p[i]), AlphaOf(p[i]));
            }
            continue;
        }
        for (int i = 0; i < n; ++i) {
            if (key && ColorOf(p[i]) == ColorToRGB(*key))
                continue;
            Put(o[i], p[i], alpha, copy);
        }
    }
}

} // namespace

void Blit(Surface& dst, const Rect& dstRect, const Surface& src, const Rect& srcRect, Filter f, int alpha)
{
    // Same size: a straight copy needs no filter.
    if (dstRect.width() == srcRect.width() && dstRect.height() == srcRect.height())
        f = Filter::Nearest;
    Draw(dst, dstRect, src, srcRect, f, alpha, false, nullptr);
}

void Blit(Surface& dst, int x, int y, const Surface& src, int alpha)
{
    Draw(dst, Rect::XYWH(x, y, src.width(), src.height()), src, src.bounds(), Filter::Nearest, alpha, false,
         nullptr);
}

void BlitKeyed(Surface& dst, const Rect& dstRect, const Surface& src, const Rect& srcRect, TColor key)
{
    Draw(dst, dstRect, src, srcRect, Filter::Nearest, 255, false, &key);
}

Surface Scaled(const Surface& src, int width, int height, Filter f)
{
    if (width == src.width() && height == src.height()) {
        Surface copy = src;
        copy.resetClip();
        return copy;
    }
    Surface out;
    if (src.empty()) {
        out.resize(width, height, clBlack);
        return out;
    }
    out.resizeForOverwrite(width, height); // the scaled copy writes every pixel
    Draw(out, out.bounds(), src, src.bounds(), f, 255, true, nullptr);
    return out;
}

} // namespace raster
