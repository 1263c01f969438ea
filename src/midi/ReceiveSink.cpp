#include "midi/ReceiveSink.h"

namespace {
ReceiveSink defaultSink;
ReceiveSink* installed = nullptr;
} // namespace

ReceiveSink& ReceiveSink::current() { return installed ? *installed : defaultSink; }

void ReceiveSink::install(ReceiveSink* sink) { installed = sink; }
