#pragma once
#include <QCoreApplication>
#include <QString>

#include <jack/jack.h>

// The period (frames per cycle) of the running JACK server, set through a client of its own.
// False when no server answers or it refuses the period.
inline bool setJackPeriod(jack_nframes_t frames)
{
    const QByteArray name = QStringLiteral("vir2period-%1").arg(QCoreApplication::applicationPid()).toUtf8();
    jack_client_t* client = jack_client_open(name.constData(), JackNoStartServer, nullptr);
    if (!client)
        return false;
    const bool set = jack_set_buffer_size(client, frames) == 0 && jack_get_buffer_size(client) == frames;
    jack_client_close(client);
    return set;
}
