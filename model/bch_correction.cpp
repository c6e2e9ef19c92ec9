// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/bch_correction.h"

#include <algorithm>
#include <cstddef>

#include "model/code_catalogue.h"

namespace {

// Corrects a received binary word by algebraic decoding over GF(2^m) and renders the algebra as
// text. BchDecoder::correct drives the chain: syndromes feed the Berlekamp–Massey table, the last
// row gives the locator, the Chien search finds its roots, and checkLocator decides whether those
// roots may be turned into bit flips. Each step's result is kept in one CorrectionRun, which
// compareWithSent later measures against the sent word. The decoder's own state is only the field,
// t and the extra-root flag, and its methods do not change it.
void trim(GfPolynomial &polynomial)
{
    while (!polynomial.empty() && polynomial.back() == 0)
        polynomial.pop_back();
}

// Symbols beyond the shorter word each count as a difference: "101" against "10011" starts at 2
// and gains 1 for the third symbol, giving 3.
int hammingDistance(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    int distance = static_cast<int>(std::max(a.size(), b.size()) - common);
    for (std::size_t i = 0; i < common; ++i)
        if (a[i] != b[i])
            ++distance;
    return distance;
}

} // namespace

GfElement evaluate(const GaloisField &field, const GfPolynomial &polynomial, GfElement x)
{
    // Horner's rule from the highest power down: {1, σ1, σ2} becomes (σ2 x + σ1) x + 1. An empty
    // polynomial evaluates to 0.
    GfElement value = 0;
    for (auto coefficient = polynomial.rbegin(); coefficient != polynomial.rend(); ++coefficient)
        value = GaloisField::add(field.multiply(value, x), *coefficient);
    return value;
}

std::optional<BchDecoder> BchDecoder::create(int m, int t, bool extraRoot)
{
    if (!CodeCatalogue::hasCode(m, t, extraRoot))
        return std::nullopt;
    std::optional<GaloisField> field = GaloisField::forDegree(m);
    if (!field)
        return std::nullopt;
    return BchDecoder(*field, t, extraRoot);
}

BchDecoder::BchDecoder(GaloisField field, int t, bool extraRoot)
    : m_field(std::move(field)), m_t(t), m_extraRoot(extraRoot)
{
}

// Indexes the word without checking its size, so it needs at least n symbols; correct()
// establishes that first.
std::vector<GfElement> BchDecoder::syndromes(std::string_view received) const
{
    const int n = length();
    std::vector<GfElement> result(2 * m_t, 0);
    for (int position = 1; position <= n; ++position) {
        if (received[position - 1] != '1')
            continue;
        // The exponent below can pass n - 1: with n = 15, power 14 and j = 4 give α^56, which
        // equals α^11 because α^15 = 1.
        const int power = powerOfPosition(n, position);
        for (int j = 1; j <= 2 * m_t; ++j)
            result[j - 1] ^= m_field.alphaPower(power * j);
    }
    return result;
}

std::vector<BerlekampMasseyRow> BchDecoder::berlekampMassey(const std::vector<GfElement> &syndromes) const
{
    // S(j) for j in 1 .. 2t.
    const auto S = [&syndromes](int j) { return syndromes[j - 1]; };

    std::vector<BerlekampMasseyRow> table;
    table.reserve(m_t + 2);
    // The starting row μ = −1/2 has discrepancy 1, so the search for an earlier row with a nonzero
    // discrepancy cannot come up empty, and the division by it is defined.
    table.push_back({ -1, { 1 }, 1, 0 });
    table.push_back({ 0, { 1 }, S(1), 0 });
    // Each pass handles two syndromes. For a binary code S_2j is the square of S_j, so the
    // discrepancy at the even step vanishes and needs no row.
    for (int mu = 0; mu < m_t; ++mu) {
        const BerlekampMasseyRow &current = table.back();
        // With d = 0 the current σ also explains the next two syndromes, so σ and its length carry
        // over unchanged.
        BerlekampMasseyRow next{ current.twiceMu + 2, current.sigma, std::nullopt, current.length };
        const GfElement d = *current.discrepancy;
        if (d != 0) {
            // The earlier row with a nonzero discrepancy and the largest 2ρ − l_ρ;
            // the latest of equals.
            const BerlekampMasseyRow *rho = nullptr;
            for (auto row = table.rbegin() + 1; row != table.rend(); ++row)
                if (*row->discrepancy != 0
                    && (rho == nullptr || row->twiceMuMinusLength() > rho->twiceMuMinusLength()))
                    rho = &*row;
            // For t = 2 and μ = 1 with d nonzero: if S_1 is nonzero, row 0 is chosen, the shift is
            // 2 and the length becomes 2. If S_1 = 0, only row −1/2 qualifies, the shift is 3, and
            // the length 3 exceeds t.
            const int shift = current.twiceMu - rho->twiceMu;
            const GfElement factor = m_field.divide(d, *rho->discrepancy);
            next.sigma.resize(std::max(next.sigma.size(), rho->sigma.size() + shift), 0);
            for (std::size_t i = 0; i < rho->sigma.size(); ++i)
                next.sigma[i + shift] ^= m_field.multiply(factor, rho->sigma[i]);
            // Restores the rule that the last coefficient is nonzero, so that size - 1 is the
            // degree.
            trim(next.sigma);
            next.length = std::max(current.length, rho->length + shift);
        }
        if (mu + 1 < m_t) {
            // d_(μ+1) = S_(2μ+3) + σ1 S_(2μ+2) + ... + σ_l S_(2μ+3−l)
            const int first = 2 * mu + 3;
            GfElement discrepancy = S(first);
            // The bound i < first keeps the syndrome index at 1 or more; for μ = 0, first is 3 and
            // i reaches at most 2, using S_2 and S_1.
            for (int i = 1; i < static_cast<int>(next.sigma.size()) && i < first; ++i)
                discrepancy ^= m_field.multiply(next.sigma[i], S(first - i));
            next.discrepancy = discrepancy;
        }
        // Must stay last in the pass: current and rho point into the table, and a push may
        // invalidate such references.
        table.push_back(std::move(next));
    }
    return table;
}

// The powers α^0 .. α^(n-1) are all the nonzero elements of the field. Zero need not be tried, as
// a locator has constant term 1. The locator {1} has no roots.
std::vector<int> BchDecoder::chienSearch(const GfPolynomial &locator) const
{
    std::vector<int> roots;
    for (int power = 0; power < length(); ++power)
        if (evaluate(m_field, locator, m_field.alphaPower(power)) == 0)
            roots.push_back(power);
    return roots;
}

UncorrectableReason BchDecoder::checkLocator(const CorrectionRun &run, int errorCount) const
{
    if (errorCount > m_t)
        return UncorrectableReason::DegreeAboveT;
    // The search visits each element once, so a repeated root counts once too.
    if (static_cast<int>(run.roots.size()) != errorCount)
        return UncorrectableReason::FewerRootsThanDegree;
    // Every code word of the code with the extra root has even weight, so the
    // parity of the word is that of the number of errors.
    if (m_extraRoot && run.parity != errorCount % 2)
        return UncorrectableReason::ParityDisagrees;
    return UncorrectableReason::None;
}

std::optional<CorrectionRun> BchDecoder::correct(std::string_view received) const
{
    const int n = length();
    if (static_cast<int>(received.size()) != n || !isBits(received))
        return std::nullopt;

    CorrectionRun run;
    run.received = received;
    run.syndromes = syndromes(received);
    run.parity = static_cast<int>(std::count(received.begin(), received.end(), '1') % 2);
    run.table = berlekampMassey(run.syndromes);
    run.locator = run.table.back().sigma;
    run.roots = chienSearch(run.locator);

    // Taken from the register length rather than the size of σ, so the root count is tested
    // against what the algorithm claims.
    const int errorCount = run.table.back().length;
    if (const UncorrectableReason reason = checkLocator(run, errorCount);
        reason != UncorrectableReason::None) {
        run.outcome = CorrectionOutcome::Uncorrectable;
        run.reason = reason;
        return run;
    }

    // From here the locator has passed every check. With no errors the outcome keeps its default,
    // NoError, and the copy stands as the result.
    run.corrected = run.received;
    if (errorCount == 0)
        return run;
    run.outcome = CorrectionOutcome::Corrected;
    for (int root : run.roots) {
        // The error's place is the inverse of the root. For n = 15, root 3 gives power 12 and
        // position 3. The remainder matters for root 0: it gives power 0 and position 15, where a
        // plain n - root would give position 0 and index -1.
        const int power = (n - root) % n;
        const int position = positionOfPower(n, power);
        run.errors.push_back({ root, power, position });
        char &symbol = run.corrected[position - 1];
        symbol = symbol == '1' ? '0' : '1';
    }
    // The roots ascend, and so do their positions, except that root 0 belongs to position n and
    // has to move from the front to the end.
    std::sort(run.errors.begin(), run.errors.end(),
              [](const ErrorLocation &a, const ErrorLocation &b) { return a.position < b.position; });
    return run;
}

CorrectionComparison compareWithSent(const CorrectionRun &run, std::string_view sent)
{
    switch (run.outcome) {
    case CorrectionOutcome::Uncorrectable:
        // An uncorrectable run leaves corrected empty, so the received word is compared instead.
        return { CorrectionVerdict::Detected, hammingDistance(run.received, sent) };
    case CorrectionOutcome::NoError:
    case CorrectionOutcome::Corrected:
        break;
    }
    // NoError is compared too, since flips that turn one code word into another leave nothing for
    // the decoder to find.
    const int differences = hammingDistance(run.corrected, sent);
    if (differences != 0)
        return { CorrectionVerdict::WrongCodeWord, differences };
    return { run.outcome == CorrectionOutcome::NoError ? CorrectionVerdict::NoErrors
                                                       : CorrectionVerdict::CorrectedExactly,
             0 };
}

std::string formatElement(const GaloisField &field, GfElement element)
{
    const int power = field.logarithm(element);
    // Zero is no power of α; a negative logarithm marks it.
    if (power < 0)
        return "0";
    if (power == 0)
        return "1";
    if (power == 1)
        return "α";
    return "α^" + std::to_string(power);
}

std::string formatPolynomial(const GaloisField &field, const GfPolynomial &polynomial)
{
    std::string text;
    for (std::size_t power = 0; power < polynomial.size(); ++power) {
        const GfElement coefficient = polynomial[power];
        if (coefficient == 0)
            continue;
        if (!text.empty())
            text += " + ";
        // The constant term is written even when it is 1, while a coefficient 1 before a power of
        // x is dropped: {1, 0, α^5} gives "1 + α^5 x^2".
        if (power == 0) {
            text += formatElement(field, coefficient);
            continue;
        }
        if (coefficient != 1)
            text += formatElement(field, coefficient) + ' ';
        text += power == 1 ? std::string("x") : "x^" + std::to_string(power);
    }
    return text.empty() ? "0" : text;
}

std::string formatMu(int twiceMu)
{
    // Needs its own case, as integer division would turn -1 / 2 into 0 and make this row look like
    // μ = 0.
    if (twiceMu == -1)
        return "−1/2";
    return std::to_string(twiceMu / 2);
}
