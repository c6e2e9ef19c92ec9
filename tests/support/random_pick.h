// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRandomGenerator>

#include <vector>

// One of `candidates` (not empty), each as likely as its `weight` makes it.
template<typename Candidate>
const Candidate &pickByWeight(const std::vector<Candidate> &candidates, QRandomGenerator &random)
{
    quint32 total = 0;
    for (const Candidate &candidate : candidates)
        total += candidate.weight;
    quint32 pick = random.bounded(total);
    std::size_t chosen = 0;
    while (pick >= candidates[chosen].weight)
        pick -= candidates[chosen++].weight;
    return candidates[chosen];
}
