// The SDL scene renderer: the caches of rasterized shapes and uploaded
// textures, and their eviction.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/SceneRendererDetail.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/World.h"

namespace engine::sdl {

using namespace render_detail;

// ------------------------------------------------------------ caches

void SceneRenderer::RasterShape(uint8_t kind, int w, int h, int param, std::string_view icon,
                                PixelBuffer& out) {
    // `out` ends up with w x h pixels, and the meaning of `param` depends on the kind: a radius
    // for rounded shapes, thousandths for a ring. A ring with param 250 passes 1 - 0.25 = 0.75
    // where the plain ellipse passes 0.
    switch (kind) {
        case kEllipse:
            RasterEllipse(w, h, 0, out);
            break;
        case kRing:
            RasterEllipse(w, h, 1 - static_cast<float>(param) / 1000.f, out);
            break;
        case kRounded:
        case kSlice:
            RasterRoundedRect(w, h, static_cast<float>(param), out);
            break;
        case kIcon:
            // The name is kept in badIcons_, so an icon drawn again after an eviction is not
            // logged a second time.
            if (!RasterIcon(icon, w, h, out) &&
                std::find(badIcons_.begin(), badIcons_.end(), icon) == badIcons_.end()) {
                badIcons_.emplace_back(icon);
                Log::Error("icon: unknown icon '" + std::string(icon) + "', drawing a placeholder");
            }
            break;
        default:
            out.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFFFFFFFFu);
            break;
    }
    ++stats_.shapeRasters;
}

// Finds or makes the texture of a generated shape. A hit only stamps the frame, which is what
// keeps the entry from EvictCaches; a miss rasterizes into the shared scratch buffer raster_,
// whose content lasts only until the next shape.
SDL_Texture* SceneRenderer::Shape(uint8_t kind, int w, int h, int param, std::string_view icon) {
    // The lookup uses a view of the icon name, so a hit builds no string; the owning key is made
    // only when the entry is stored.
    ShapeKeyView key{kind, w, h, param, icon};
    auto it = shapes_.find(key);
    if (it != shapes_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    RasterShape(kind, w, h, param, icon, raster_);
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (t) {
        SDL_UpdateTexture(t, nullptr, raster_.data(), w * 4);
        // A new texture is drawn by calls that name it, which differ from
        // those on screen; only one at the address of a texture let go may
        // look like a call on screen while it shows something else.
        if (retiredOverflow_ || std::erase(retired_, t) > 0) ++contentEpoch_;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    // A null texture is stored as well, so a failed creation is not rasterized again at each draw;
    // Retire accepts null when the entry goes.
    shapes_.emplace(ShapeKey{kind, w, h, param, std::string(icon)}, CachedTexture{t, w, h, frame_});
    return t;
}

// Returns the picture's texture, uploading it when the version, size or filter differs or a finer
// reduction is asked for. Null means it cannot be drawn.
SDL_Texture* SceneRenderer::Uploaded(const std::shared_ptr<Texture>& tex, int shift, int* got) {
    const Texture* key = tex.get();
    // Averaging blocks would blur a picture meant to show hard texels, so these go up whole.
    if (tex->pointFilter) shift = 0;
    auto it = uploads_.find(key);
    if (it != uploads_.end() && it->second.owner.expired()) {
        // The address belongs to a new texture now.
        Retire(it->second.texture);
        uploads_.erase(it);
        it = uploads_.end();
    }
    // A finer texture than asked for will do, a coarser one will not: held at shift 1, a request
    // for 2 is a hit and `got` says 1, while a request for 0 uploads again.
    if (it != uploads_.end() && it->second.version == tex->version && it->second.w == tex->width &&
        it->second.h == tex->height && it->second.pointFilter == tex->pointFilter &&
        it->second.shift <= shift) {
        it->second.lastUsed = frame_;
        if (got) *got = it->second.shift;
        return it->second.texture;
    }
    // The loops below index `pixels` by width and height without further checks, so the count must
    // match exactly.
    bool sane =
        tex->width > 0 && tex->height > 0 && tex->width <= 16384 && tex->height <= 16384 &&
        tex->pixels.size() == static_cast<size_t>(tex->width) * static_cast<size_t>(tex->height);
    if (!sane) {
        if (std::find(badTextures_.begin(), badTextures_.end(), key) == badTextures_.end()) {
            badTextures_.push_back(key);
            Log::Error("texture: " + std::to_string(tex->width) + " x " +
                       std::to_string(tex->height) + " with " + std::to_string(tex->pixels.size()) +
                       " pixels cannot be drawn, drawing a placeholder");
        }
        return nullptr;
    }
    // A texture already uploaded at a reduction keeps it while it is drawn
    // no larger (a first draw decides). Drawn larger, it goes up whole: a
    // picture growing into place (a pop from nothing) is uploaded twice at
    // most, not once per step.
    if (it != uploads_.end() && it->second.version == tex->version && it->second.w == tex->width &&
        it->second.h == tex->height)
        shift = 0;
    if (it == uploads_.end()) it = uploads_.emplace(key, Upload{}).first;
    Upload& u = it->second;
    const int step = 1 << shift;
    // Rounded up so the last partial block keeps a texel: width 101 at shift 1 gives (101 + 1) >>
    // 1 = 51, the last one made from a single column.
    const int outW = (tex->width + step - 1) >> shift, outH = (tex->height + step - 1) >> shift;
    // When only the version or the filter changed, the texture is kept and its pixels are
    // overwritten at the same address.
    if (u.texture && (u.w != tex->width || u.h != tex->height || u.shift != shift)) {
        Retire(u.texture);
        u.texture = nullptr;
    }
    if (!u.texture) {
        u.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      outW, outH);
        // A new entry still has an empty owner here, which counts as expired, so the next call
        // drops it and tries again.
        if (!u.texture) return nullptr;
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
    }
    // Converted a band of rows at a time, so a large picture needs no second
    // full-size copy beside the texture.
    constexpr size_t kBandPixels = 64 * 1024;
    // An output 1024 wide is converted 64 rows at a time.
    const int rowsPerBand = std::max(1, static_cast<int>(kBandPixels / static_cast<size_t>(outW)));
    upload_.resize(static_cast<size_t>(std::min(rowsPerBand, outH)) * static_cast<size_t>(outW));
    for (int y0 = 0; y0 < outH; y0 += rowsPerBand) {
        const int rows = std::min(rowsPerBand, outH - y0);
        for (int r = 0; r < rows; ++r) {
            uint32_t* out = &upload_[static_cast<size_t>(r) * static_cast<size_t>(outW)];
            const int sy = (y0 + r) << shift;
            if (shift == 0) {
                const uint32_t* src =
                    &tex->pixels[static_cast<size_t>(sy) * static_cast<size_t>(tex->width)];
                for (int x = 0; x < outW; ++x) {
                    const uint32_t p = src[x];  // 0xRRGGBBAA → 0xAARRGGBB
                    // For example 0x11223344 becomes 0x00112233 | 0x44000000 = 0x44112233.
                    out[x] = (p >> 8) | (p << 24);
                }
                continue;
            }
            // The mean of each block, weighted by alpha so clear pixels lend
            // no colour to an edge.
            const int sy1 = std::min(sy + step, tex->height);
            for (int x = 0; x < outW; ++x) {
                // Blocks at the right and bottom edges are cut to the picture. Since the output
                // size is rounded up only to the last started block, each block holds at least one
                // pixel and n is never 0.
                const int sx = x << shift, sx1 = std::min(sx + step, tex->width);
                uint64_t sr = 0, sg = 0, sb = 0, sa = 0, n = 0;
                for (int yy = sy; yy < sy1; ++yy) {
                    const uint32_t* row =
                        &tex->pixels[static_cast<size_t>(yy) * static_cast<size_t>(tex->width)];
                    for (int xx = sx; xx < sx1; ++xx) {
                        const uint32_t p = row[xx], a = p & 0xFF;
                        sr += (p >> 24) * a;
                        sg += ((p >> 16) & 0xFF) * a;
                        sb += ((p >> 8) & 0xFF) * a;
                        sa += a;
                        ++n;
                    }
                }
                // Adding half the divisor rounds to nearest. Two opaque red pixels and two clear
                // ones give alpha (510 + 2) / 4 = 128 and red 130305 / 510 = 255: half
                // transparent, but still full red.
                const uint32_t a = static_cast<uint32_t>((sa + n / 2) / n);
                uint32_t rr = 0, gg = 0, bb = 0;
                // A wholly clear block has no weight to divide by and stays zero.
                if (sa > 0) {
                    rr = static_cast<uint32_t>((sr + sa / 2) / sa);
                    gg = static_cast<uint32_t>((sg + sa / 2) / sa);
                    bb = static_cast<uint32_t>((sb + sa / 2) / sa);
                }
                out[x] = (a << 24) | (rr << 16) | (gg << 8) | bb;
            }
        }
        const SDL_Rect band{0, y0, outW, rows};
        SDL_UpdateTexture(u.texture, &band, upload_.data(), outW * 4);
    }
    // The address may be unchanged while the pixels are new, which hashing the drawing calls alone
    // would not show.
    ++contentEpoch_;
    SDL_SetTextureScaleMode(u.texture,
                            tex->pointFilter ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    u.owner = tex;
    u.version = tex->version;
    // The picture's own size, not the reduced texture's, because the hit test compares it with the
    // picture.
    u.w = tex->width;
    u.h = tex->height;
    u.pointFilter = tex->pointFilter;
    u.shift = shift;
    u.lastUsed = frame_;
    ++stats_.textureUploads;
    if (got) *got = shift;
    return u.texture;
}

// Each cached texture released here goes through this, so that Shape can recognise an address SDL
// hands out again.
void SceneRenderer::Retire(SDL_Texture* texture) {
    if (!texture) return;
    SDL_DestroyTexture(texture);
    if (retiredOverflow_) return;
    // Past the limit the list is given up and Shape counts each new texture as changed pixels:
    // more redrawing, but no missed change.
    if (retired_.size() >= kMaxRetired) {
        retired_.clear();
        retiredOverflow_ = true;
        return;
    }
    // Kept only as an address to compare; the texture is already destroyed.
    retired_.push_back(texture);
}

void SceneRenderer::EvictCaches() {
    // Guards the unsigned subtraction in the first frames. At frame 500 with an age of 180 the
    // limit is 320: an entry last used at 320 stays, one at 319 goes.
    uint64_t oldest = frame_ > maxCacheAge ? frame_ - maxCacheAge : 0;
    for (auto it = shapes_.begin(); it != shapes_.end();) {
        if (it->second.lastUsed < oldest) {
            // Erasing the entry would not free the SDL texture, so it is retired first.
            Retire(it->second.texture);
            it = shapes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        // An expired owner goes whatever its age, since its key is an address that another picture
        // may take.
        if (it->second.lastUsed < oldest || it->second.owner.expired()) {
            Retire(it->second.texture);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = radials_.begin(); it != radials_.end();) {
        if (it->second.lastUsed < oldest || it->second.owner.expired()) {
            Retire(it->second.texture);
            it = radials_.erase(it);
        } else {
            ++it;
        }
    }
    texts_.Evict(frame_, maxCacheAge);
    stats_.cachedTexts = texts_.size();
    stats_.cachedShapes = shapes_.size();
    stats_.cachedTextures = uploads_.size();
}

}  // namespace engine::sdl
