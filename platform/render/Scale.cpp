// Scaled drawing of one surface into another: nearest-pixel, or smooth (bilinear when
// enlarging, area average when reducing), done in two separable passes with integer weights.

#include <algorithm>
#include <cmath>

#include "platform/render/Draw.h"

namespace raster {
namespace {

constexpr int kOne = 4096; // weight of a whole source pixel

struct Taps {
    int first = 0;                 // first source index
    std::vector<int> weights;      // weights of first, first+1, ... (sum kOne)
};

// Filter taps of output index i (0..dn-1) over source indices s0..s0+sn-1.
Taps TapsFor(int i, int dn, int s0, int sn, Filter f)
{
    Taps t;
    double scale = static_cast<double>(sn) / dn;
    double c = (i + 0.5) * scale; // centre in source coordinates, relative to s0
    if (f == Filter::Nearest) {
        t.first = s0 + std::clamp(static_cast<int>(c), 0, sn - 1);
        t.weights = {kOne};
        return t;
    }
    if (scale <= 1.0) {
        double u = c - 0.5;
        int k0 = static_cast<int>(std::floor(u));
        double fr = u - k0;
        int a = std::clamp(k0, 0, sn - 1), b = std::clamp(k0 + 1, 0, sn - 1);
        int wb = static_cast<int>(std::lround(fr * kOne));
        if (a == b || wb == 0) {
            t.first = s0 + (wb == kOne ? b : a);
            t.weights = {kOne};
        } else {
            t.first = s0 + a;
            t.weights = {kOne - wb, wb};
        }
        return t;
    }
    double lo = c - scale / 2, hi = c + scale / 2;
    int k0 = std::max(0, static_cast<int>(std::floor(lo)));
    int k1 = std::min(sn, static_cast<int>(std::ceil(hi)));
    t.first = s0 + k0;
    int sum = 0, big = 0;
    for (int k = k0; k < k1; ++k) {
        double cover = std::min(hi, k + 1.0) - std::max(lo, static_cast<double>(k));
        int w = static_cast<int>(std::lround(cover / scale * kOne));
        t.weights.push_back(w);
        sum += w;
        if (w > t.weights[big])
            big = static_cast<int>(t.weights.size()) - 1;
    }
    if (t.weights.empty()) {
        t.weights = {kOne};
        return t;
    }
    t.weights[big] += kOne - sum;
    return t;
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
    const int dw = d.width(), dh = d.height(), sw = sr.width(), sh = sr.height();

    if (f == Filter::Nearest || key) {
        std::vector<int> xs(static_cast<std::size_t>(vis.width()));
        for (int x = vis.left; x < vis.right; ++x)
            xs[x - vis.left] = sr.left + static_cast<int>((2LL * (x - d.left) + 1) * sw / (2LL * dw));
        for (int y = vis.top; y < vis.bottom; ++y) {
            int syy = sr.top + static_cast<int>((2LL * (y - d.top) + 1) * sh / (2LL * dh));
            const Pixel* s = src.row(syy);
            Pixel* o = dst.row(y);
            for (int x = vis.left; x < vis.right; ++x) {
                Pixel p = s[xs[x - vis.left]];
                if (key && ColorOf(p) == (*key & 0xFFFFFF))
                    continue;
                int a = AlphaOf(p) * alpha / 255;
                if (copy)
                    o[x] = (p & 0xFFFFFF) | (static_cast<Pixel>(a) << 24);
                else
                    BlendPixel(o[x], ColorOf(p), a);
            }
        }
        return;
    }

    std::vector<Taps> tx(static_cast<std::size_t>(vis.width()));
    int spanL = sr.right, spanR = sr.left;
    for (int x = vis.left; x < vis.right; ++x) {
        Taps& t = tx[x - vis.left];
        t = TapsFor(x - d.left, dw, sr.left, sw, f);
        spanL = std::min(spanL, t.first);
        spanR = std::max(spanR, t.first + static_cast<int>(t.weights.size()));
    }
    const int span = spanR - spanL;
    std::vector<int> acc(static_cast<std::size_t>(span) * 4);
    for (int y = vis.top; y < vis.bottom; ++y) {
        Taps ty = TapsFor(y - d.top, dh, sr.top, sh, f);
        // Vertical pass over the columns that the horizontal taps need.
        std::fill(acc.begin(), acc.end(), 0);
        for (std::size_t j = 0; j < ty.weights.size(); ++j) {
            const Pixel* s = src.row(ty.first + static_cast<int>(j)) + spanL;
            int w = ty.weights[j];
            for (int k = 0; k < span; ++k) {
                Pixel p = s[k];
                int* a = &acc[static_cast<std::size_t>(k) * 4];
                a[0] += w * static_cast<int>(p & 0xFF);
                a[1] += w * static_cast<int>((p >> 8) & 0xFF);
                a[2] += w * static_cast<int>((p >> 16) & 0xFF);
                a[3] += w * static_cast<int>(p >> 24);
            }
        }
        for (int& v : acc)
            v >>= 4; // keep the horizontal sums inside 32 bits
        Pixel* o = dst.row(y);
        for (int x = vis.left; x < vis.right; ++x) {
            const Taps& t = tx[x - vis.left];
            int c[4] = {0, 0, 0, 0};
            const int* a = &acc[static_cast<std::size_t>(t.first - spanL) * 4];
            for (std::size_t i = 0; i < t.weights.size(); ++i, a += 4) {
                int w = t.weights[i];
                c[0] += w * a[0], c[1] += w * a[1], c[2] += w * a[2], c[3] += w * a[3];
            }
            constexpr int shift = 24 - 4, half = 1 << (shift - 1);
            int r = std::min(255, (c[0] + half) >> shift), g = std::min(255, (c[1] + half) >> shift);
            int b = std::min(255, (c[2] + half) >> shift), al = std::min(255, (c[3] + half) >> shift);
            al = al * alpha / 255;
            if (copy)
                o[x] = ToPixel(RGB(r, g, b), al);
            else
                BlendPixel(o[x], RGB(r, g, b), al);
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
    Surface out(width, height, clBlack);
    if (width == src.width() && height == src.height())
        return src;
    Draw(out, out.bounds(), src, src.bounds(), f, 255, true, nullptr);
    return out;
}

} // namespace raster
