/*
 * Collects the 16-bit samples of one take, up to a frame limit, and hands them over at the end.
 * Every method holds the same mutex throughout, so samples may arrive on another thread than the
 * one that starts, pauses or stops the take.
 */
#include "platform/sound/Microphone.h"

#include <algorithm>

void TakeBuffer::Start(std::size_t maxFrames)
{
    std::lock_guard lock(mutex_);
    running_ = true;
    paused_ = false;
    maxFrames_ = maxFrames;
    frames_.clear();
    // The up-front memory is capped at 480000 frames, so a huge limit costs nothing until samples
    // come.
    frames_.reserve(std::min<std::size_t>(maxFrames, 48000 * 10));
}

void TakeBuffer::Pause()
{
    std::lock_guard lock(mutex_);
    paused_ = running_;
}

void TakeBuffer::Resume()
{
    std::lock_guard lock(mutex_);
    paused_ = false;
}

std::vector<std::int16_t> TakeBuffer::Stop()
{
    std::lock_guard lock(mutex_);
    running_ = paused_ = false;
    std::vector<std::int16_t> kept;
    kept.swap(frames_);
    return kept;
}

void TakeBuffer::Heard(std::span<const std::int16_t> frames)
{
    std::lock_guard lock(mutex_);
    if (!running_ || paused_ || frames_.size() >= maxFrames_)
        return;
    // With room left for 100 frames and 250 offered, the first 100 are kept and the rest dropped.
    // The check above keeps the subtraction from wrapping below zero.
    std::size_t n = std::min(frames.size(), maxFrames_ - frames_.size());
    frames_.insert(frames_.end(), frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(n));
}

bool TakeBuffer::Listening() const
{
    std::lock_guard lock(mutex_);
    return running_ && !paused_;
}
