// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/galois_field.h"

#include "model/code_catalogue.h"
#include "model/cyclic_word.h"

std::optional<GaloisField> GaloisField::forDegree(int m)
{
    if (m < kMinDegree || m > kMaxDegree)
        return std::nullopt;
    std::optional<std::string> primitive = CodeCatalogue::primitivePolynomial(m);
    if (!primitive)
        return std::nullopt;
    return GaloisField(m, std::move(*primitive));
}

GaloisField::GaloisField(int degree, std::string primitive)
    : m_degree(degree), m_order((1 << degree) - 1), m_primitive(std::move(primitive))
{
    // α^m equals the lower terms of m1(x): multiplying by α shifts the binary
    // form up and folds the bit that leaves it back in as those terms.
    GfElement lowerTerms = 0;
    for (int i = 1; i <= m_degree; ++i)
        if (m_primitive[i] == '1')
            lowerTerms |= 1 << (m_degree - i);
    m_logarithms[0] = -1;
    GfElement element = 1;
    for (int power = 0; power < m_order; ++power) {
        m_powers[power] = element;
        m_powers[power + m_order] = element;
        m_logarithms[element] = power;
        element <<= 1;
        if (element >> m_degree)
            element = (element & m_order) ^ lowerTerms;
    }
}

std::string GaloisField::binaryForm(GfElement element) const
{
    return CyclicWord::toBits(static_cast<CyclicWord::Word>(element), m_degree);
}
