// Scaled drawing of one surface into another: nearest-pixel, or smooth (bilinear when
// enlarging, area average when reducing), done in two separable passes with integer weights.

#include <algorithm>
#include <cmath>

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

// The weighted sum of `n` pixels `step` apart, each channel rounded back to 8 bits.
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
    // Horizontal weights as pairs when no output reads more than two source pixels.
    bool twoTaps = true;
    std::vector<int> w2(tx.first.size() * 2);
    for (std::size_t i = 0; i < tx.first.size() && twoTaps; ++i) {
        twoTaps = tx.count[i] <= 2;
        w2[2 * i] = tx.w[tx.start[i]];
        w2[2 * i + 1] = tx.count[i] == 2 ? tx.w[tx.start[i] + 1] : 0;
    }
    std::vector<Pixel> column(static_cast<std::size_t>(span)), rb(column.size()), ga(column.size());
    for (int y = vis.top; y < vis.bottom; ++y) {
        const std::size_t iy = static_cast<std::size_t>(y - vis.top);
        const int* wy = &ty.w[ty.start[iy]];
        const int ny = ty.count[iy];
        const Pixel* line = src.row(ty.first[iy]) + spanL;
        if (ny > 1) {
            // Vertical pass, row by row, into lanes of their own (plain loops over arrays that
            // cannot overlap, which the compiler turns into vector code).
            Pixel* __restrict r = rb.data();
            Pixel* __restrict g = ga.data();
            {
                const Pixel* __restrict sp = src.row(ty.first[iy]) + spanL;
                const Pixel w = static_cast<Pixel>(wy[0]);
                for (int k = 0; k < span; ++k) {
                    r[k] = 0x00800080u + (sp[k] & kLanes) * w;
                    g[k] = 0x00800080u + ((sp[k] >> 8) & kLanes) * w;
                }
            }
            for (int j = 1; j < ny; ++j) {
                const Pixel* __restrict sp = src.row(ty.first[iy] + j) + spanL;
                const Pixel w = static_cast<Pixel>(wy[j]);
                for (int k = 0; k < span; ++k) {
                    r[k] += (sp[k] & kLanes) * w;
                    g[k] += ((sp[k] >> 8) & kLanes) * w;
                }
            }
            Pixel* __restrict c = column.data();
            for (int k = 0; k < span; ++k)
                c[k] = ((r[k] >> 8) & kLanes) | (((g[k] >> 8) & kLanes) << 8);
            line = column.data();
        }
        Pixel* o = dst.row(y) + vis.left;
        const int n = vis.width();
        if (twoTaps && !key && !copy && alpha >= 255) {
            // The common case, an opaque picture enlarged: two taps a pixel, no blending.
            for (int i = 0; i < n; ++i) {
                const Pixel* p = line + (tx.first[i] - spanL);
                const Pixel w0 = static_cast<Pixel>(w2[2 * i]), w1 = static_cast<Pixel>(w2[2 * i + 1]);
                Pixel a = p[0], b = p[w1 ? 1 : 0];
                Pixel prb = (((a & kLanes) * w0 + (b & kLanes) * w1 + 0x00800080u) >> 8) & kLanes;
                Pixel pga = ((((a >> 8) & kLanes) * w0 + ((b >> 8) & kLanes) * w1 + 0x00800080u) >> 8) & kLanes;
                Pixel px = prb | (pga << 8);
                if ((px >> 24) == 255)
                    o[i] = px;
                else
                    BlendPixel(o[i], ColorOf(px), AlphaOf(px));
            }
            continue;
        }
        if (copy && !key && alpha >= 255) {
            // A scaled copy (the painter's cache): the weighed pixels as they are.
            for (int i = 0; i < n; ++i)
                o[i] = Weigh(line + (tx.first[i] - spanL), 1, &tx.w[tx.start[i]], tx.count[i]);
            continue;
        }
        for (int i = 0; i < n; ++i) {
            Pixel p = Weigh(line + (tx.first[i] - spanL), 1, &tx.w[tx.start[i]], tx.count[i]);
            if (key && ColorOf(p) == ColorToRGB(*key))
                continue;
            Put(o[i], p, alpha, copy);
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
    Surface out(width, height, clBlack);
    Draw(out, out.bounds(), src, src.bounds(), f, 255, true, nullptr);
    return out;
}

} // namespace raster
