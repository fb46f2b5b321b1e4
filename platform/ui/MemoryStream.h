#pragma once
// TStream and TMemoryStream: bytes with a position. A memory stream owns a growable buffer;
// SetSize gives it exactly that many bytes (new bytes are zero) and keeps the position inside
// them, so a reader can fill Memory directly. Reads never go past Size.

#include <cstdint>
#include <vector>

#include "platform/text/AnsiString.h"
#include "platform/ui/Object.h"
#include "platform/ui/Property.h"

enum TSeekOrigin { soFromBeginning = 0, soFromCurrent = 1, soFromEnd = 2 };
// The names of the other convention.
constexpr TSeekOrigin soBeginning = soFromBeginning;
constexpr TSeekOrigin soCurrent = soFromCurrent;
constexpr TSeekOrigin soEnd = soFromEnd;

class TStream : public TObject {
public:
    // Up to `count` bytes into `buffer`; returns how many were read.
    virtual int64_t Read(void* buffer, int64_t count) = 0;
    // Writes `count` bytes; returns how many were written.
    virtual int64_t Write(const void* buffer, int64_t count) = 0;
    // The new position (clamped to 0 .. Size for reading streams).
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
    virtual int64_t GetSize() const = 0;
    virtual void SetSize(int64_t size) = 0;
    int64_t GetPosition() const { return const_cast<TStream*>(this)->Seek(0, soFromCurrent); }
    void SetPosition(int64_t p) { Seek(p, soFromBeginning); }

    Property<TStream, int64_t, &TStream::GetPosition, &TStream::SetPosition> Position{this};
    Property<TStream, int64_t, &TStream::GetSize, &TStream::SetSize> Size{this};

    // Reads exactly `count` bytes or raises Exception.
    void ReadBuffer(void* buffer, int64_t count);
    void WriteBuffer(const void* buffer, int64_t count);
    // Copies `count` bytes (0: the whole source from its start) from `source`; returns the count.
    int64_t CopyFrom(TStream& source, int64_t count);
};

class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;

    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t GetSize() const override { return static_cast<int64_t>(data_.size()); }
    void SetSize(int64_t size) override;

    void* GetMemory() const { return data_.empty() ? nullptr : const_cast<uint8_t*>(data_.data()); }
    // The bytes, to be read or filled in place (null when empty).
    ReadOnlyProperty<TMemoryStream, void*, &TMemoryStream::GetMemory> Memory{this};
    const uint8_t* Bytes() const { return data_.data(); }
    uint8_t* Bytes() { return data_.data(); }

    void Clear();
    // Replaces the contents with the whole of a file or a stream; raises Exception when the file
    // cannot be read. The position is 0 afterwards.
    void LoadFromFile(const AnsiString& fileName);
    void LoadFromStream(TStream& source);
    void SaveToFile(const AnsiString& fileName) const;

private:
    std::vector<uint8_t> data_;
    int64_t position_ = 0;
};
