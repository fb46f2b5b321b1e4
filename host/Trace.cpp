/*
 * Writes events as JSON, one object a line, stamped with the clock seconds since Open; while no
 * file is open, writing does nothing and the time reads 0.
 */
#include "host/Trace.h"

#include <cmath>

#include "platform/sys/Clock.h"
#include "platform/sys/Files.h"
#include "platform/sys/TimeUnits.h"

Trace::~Trace()
{
    if (file_)
        std::fclose(file_);
}

bool Trace::Open(const std::string& path)
{
    file_ = OpenUtf8File(path, "wb");
    start_ = Now();
    return file_ != nullptr;
}

double Trace::Seconds() const
{
    if (!file_)
        return 0;
    // Clock values are in days: a difference of 0.00001 becomes 0.864 seconds.
    return std::round((Now() - start_) * kSecondsPerDay * 1e6) / 1e6;
}

void Trace::Write(const char* event, const std::function<void(JsonWriter&)>& members)
{
    if (!file_)
        return;
    JsonWriter json;
    json.BeginObject().Member("time", Seconds()).Member("event", event);
    if (members)
        members(json);
    json.EndObject();
    std::fputs(json.str().c_str(), file_);
    std::fputc('\n', file_);
    // Flushed line by line, so what is already written survives a crash of the host.
    std::fflush(file_);
}
