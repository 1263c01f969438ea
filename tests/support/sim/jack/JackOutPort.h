#pragma once
#include "platform/JackCycleWriter.h"

#include <QByteArray>

#include <jack/jack.h>
#include <jack/midiport.h>

#include <atomic>
#include <string>

// The simulated instrument's MIDI out on a JACK server: one libjack client with one output port
// "MIDI Out". What it sends leaves whole and in order: a cycle takes what its buffer has room
// for and the rest waits for the next ones (JackCycleWriter).
class JackOutPort {
public:
    ~JackOutPort()
    {
        if (client_) {
            jack_deactivate(client_); // no process call runs after this
            jack_client_close(client_);
        }
    }
    bool open(const std::string& clientName)
    {
        client_ = jack_client_open(clientName.c_str(), JackNoStartServer, nullptr);
        if (!client_)
            return false;
        port_ = jack_port_register(client_, "MIDI Out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
        return port_ && writer_.valid() && jack_set_process_callback(client_, &JackOutPort::process, this) == 0
            && jack_activate(client_) == 0;
    }
    // False when the message found no room (the server stopped running cycles).
    bool send(const QByteArray& message) { return writer_.push(message, 0); }
    // Cycles run so far, and the frame time of the last one.
    int cycles() const { return cycles_; }
    uint32_t lastFrame() const { return lastFrame_; }

private:
    static int process(jack_nframes_t frames, void* arg)
    {
        auto* self = static_cast<JackOutPort*>(arg);
        const uint32_t frame = jack_last_frame_time(self->client_);
        self->writer_.writePort(jack_port_get_buffer(self->port_, frames), {frame, frames, jack_get_sample_rate(self->client_)});
        self->lastFrame_ = frame;
        ++self->cycles_;
        return 0;
    }

    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
    platform::JackCycleWriter writer_{1024 * 1024};
    std::atomic<int> cycles_{0};
    std::atomic<uint32_t> lastFrame_{0};
};
