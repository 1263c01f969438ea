#pragma once
#include <QByteArray>
#include <QList>

#include <random>

// Packets of bytes drawn at random from a fixed seed, the same on every run: what a damaged cable
// or a confused device may send.
inline QList<QByteArray> randomPackets(int packets, int bytesEach, unsigned seed)
{
    std::mt19937 random(seed);
    QList<QByteArray> list;
    for (int p = 0; p < packets; ++p) {
        QByteArray bytes(bytesEach, Qt::Uninitialized);
        for (char& b : bytes)
            b = char(random() & 0xFF);
        list.push_back(bytes);
    }
    return list;
}
