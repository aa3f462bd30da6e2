// The seed and the number of rounds of a seeded robustness test: fixed by
// default, taken from ROBUSTNESS_SEED and ROBUSTNESS_ROUNDS when set, so that
// CI can try other seeds and any failure can be replayed.
#pragma once

#include <QString>
#include <QtGlobal>

struct RobustnessSeed {
    quint32 seed;
    int rounds;

    RobustnessSeed(quint32 defaultSeed, int defaultRounds)
        : seed(defaultSeed)
        , rounds(defaultRounds)
    {
        bool ok = false;
        if (const quint32 s = qEnvironmentVariable("ROBUSTNESS_SEED").toUInt(&ok); ok)
            seed = s;
        if (const int r = qEnvironmentVariableIntValue("ROBUSTNESS_ROUNDS", &ok); ok && r > 0)
            rounds = r;
    }

    // Put before every failure message, so that it says how to replay it.
    QString Replay() const
    {
        return QStringLiteral("[ROBUSTNESS_SEED=%1 ROBUSTNESS_ROUNDS=%2] ").arg(seed).arg(rounds);
    }
};
