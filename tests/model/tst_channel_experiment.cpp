// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <atomic>
#include <cmath>
#include <vector>

#include "model/channel_experiment.h"
#include "model/weight_distribution.h"
#include "support/catalogue_codes.h"

using namespace ChannelExperiment;

namespace {

// z of the two-sided 99.9 % interval.
constexpr double kZ999 = 3.290526731491926;

// n and g come from the same catalogue entry, so g divides x^n - 1 and the settings are sound for
// p from 0 to 1/2. The thread count keeps its default; tests that need another set it on the
// returned value.
Settings settingsOf(const CatalogueCode &code, double p, std::uint64_t words, std::uint64_t seed)
{
    Settings settings;
    settings.n = code.n();
    settings.g = code.g;
    settings.p = p;
    settings.words = words;
    settings.seed = seed;
    return settings;
}

// The cancelled flag is compared too, so a run that was stopped differs from a complete one even
// when the three counts agree.
bool sameCounts(const Result &a, const Result &b)
{
    return a.words == b.words && a.corrupted == b.corrupted && a.undetected == b.undetected
            && a.cancelled == b.cancelled;
}

// Builds the failure text for QVERIFY2. The casts pick one overload of number() whatever type
// std::uint64_t is on the platform.
QByteArray describe(const Result &r)
{
    return QByteArray::number(qulonglong(r.words)) + " words, "
            + QByteArray::number(qulonglong(r.corrupted)) + " corrupted, "
            + QByteArray::number(qulonglong(r.undetected)) + " undetected"
            + (r.cancelled ? ", cancelled" : "");
}

} // namespace

// Qt Test runs a function once for each row that its _data partner adds, and QFETCH reads the
// columns by name and type, so both have to match in the two functions.
class TestChannelExperiment : public QObject
{
    Q_OBJECT

private slots:
    void wilsonInterval_data();
    void wilsonInterval();

    void agreesWithTheDistribution_data();
    void agreesWithTheDistribution();
    void channelExtremes();

    void sameSeedSameCounts_data();
    void sameSeedSameCounts();
    void progressReachesTheEnd();
    void cancelStopsTheRun();

    void settingsErrors_data();
    void settingsErrors();
};

// Published values of the Wilson interval at 95 %.
void TestChannelExperiment::wilsonInterval_data()
{
    QTest::addColumn<qulonglong>("successes");
    QTest::addColumn<qulonglong>("trials");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // With no successes the upper limit is z^2 / (n + z^2): 3.84 / 13.84 = 0.2775. Ten of ten is
    // its mirror image, 1 - 0.2775 = 0.7225.
    QTest::newRow("0 of 10") << 0ULL << 10ULL << 0.0 << 0.2775;
    QTest::newRow("5 of 10") << 5ULL << 10ULL << 0.2366 << 0.7634;
    QTest::newRow("10 of 10") << 10ULL << 10ULL << 0.7225 << 1.0;
    // Not symmetric about 81/263 = 0.3080: the interval reaches 0.0527 below it and 0.0582 above,
    // which a plain normal approximation would not give.
    QTest::newRow("81 of 263") << 81ULL << 263ULL << 0.2553 << 0.3662;
}

void TestChannelExperiment::wilsonInterval()
{
    QFETCH(qulonglong, successes);
    QFETCH(qulonglong, trials);
    QFETCH(double, low);
    QFETCH(double, high);
    // The qualifier is needed: inside this member function the bare name would find the test
    // itself. Without a third argument the interval is the 95 % one.
    const Interval interval = ChannelExperiment::wilsonInterval(successes, trials);
    // Half a unit of the fourth decimal, the precision of the expected values.
    QVERIFY2(std::abs(interval.low - low) < 5e-5, QByteArray::number(interval.low));
    QVERIFY2(std::abs(interval.high - high) < 5e-5, QByteArray::number(interval.high));
}

// The measured rate of undetected errors brackets P_ud(p), and the rate of
// corrupted words brackets 1 - (1 - p)^n, which checks the channel apart from
// the code. The test's intervals are at 99.9 %, wider than the window's 95 %,
// so that a sound experiment misses one about once in a thousand rows, not
// once in twenty. Rows on both sides of the switch between the geometric gaps
// and the drawn twelve-symbol patterns.
void TestChannelExperiment::agreesWithTheDistribution_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("p");
    QTest::addColumn<qulonglong>("words");
    QTest::newRow("(7,4) p 0.1") << "m3 t1" << 0.1 << 1'000'000ULL;
    QTest::newRow("(7,4) p 0.02 gaps") << "m3 t1" << 0.02 << 1'000'000ULL;
    QTest::newRow("(15,7) p 0.15") << "m4 t2" << 0.15 << 1'000'000ULL;
    // The row closest to the floor of 20 undetected words: 35 code words of weight 3 give about 35
    // * 0.01^3 * 0.99^12, so some 32 in a million. Fewer words or a smaller p would need a new
    // estimate.
    QTest::newRow("(15,11) p 0.01 gaps") << "m4 t1" << 0.01 << 1'000'000ULL;
    QTest::newRow("(31,20) p 0.25") << "m5 t2 +1" << 0.25 << 2'000'000ULL;
    QTest::newRow("(63,57) p 0.005 gaps") << "m6 t1" << 0.005 << 4'000'000ULL;
    QTest::newRow("(63,57) p 0.03 gaps") << "m6 t1" << 0.03 << 1'000'000ULL;
    QTest::newRow("(3,1) p 0.5") << "m2 t1" << 0.5 << 100'000ULL;
}

void TestChannelExperiment::agreesWithTheDistribution()
{
    QFETCH(QString, name);
    QFETCH(double, p);
    QFETCH(qulonglong, words);
    const CatalogueCode &code = catalogueCode(name.toStdString());
    // The seed is fixed, so a row gives the same counts on every run and does not fail now and
    // then by chance.
    const Result result = run(settingsOf(code, p, words, 20260613));
    QVERIFY2(!result.cancelled && result.words == words, describe(result));

    // An error goes undetected when the flips form a nonzero code word. For (7,4) at p = 0.1 that
    // is 7 * 0.1^3 * 0.9^4 + 7 * 0.1^4 * 0.9^3 + 0.1^7 = 0.0051, about 5,100 of the million words.
    const double exact = weightDistribution(code.n(), code.g)->undetectedErrorProbability(p);
    const Interval undetected =
            ChannelExperiment::wilsonInterval(result.undetected, result.words, kZ999);
    QVERIFY2(undetected.low <= exact && exact <= undetected.high,
             describe(result) + ", P_ud " + QByteArray::number(exact));
    // Keeps the bracket meaningful: a count of 0 in a million words still has an upper limit near
    // 1.1e-5 and would agree with any smaller P_ud.
    QVERIFY2(result.undetected > 20, describe(result));

    // 1 - (1 - p)^n, written so that a small p loses no digits to cancellation. For n = 63 and p =
    // 0.005 it is 0.271.
    const double corruptedExact = -std::expm1(code.n() * std::log1p(-p));
    const Interval corrupted = ChannelExperiment::wilsonInterval(result.corrupted, result.words, kZ999);
    QVERIFY2(corrupted.low <= corruptedExact && corruptedExact <= corrupted.high,
             describe(result) + ", expected " + QByteArray::number(corruptedExact));
}

// A silent channel corrupts nothing; at p = 1/2 each of the 2^n - 1 nonzero
// patterns is as likely as the zero one.
void TestChannelExperiment::channelExtremes()
{
    const CatalogueCode &code = catalogueCode("m4 t1");
    const Result silent = run(settingsOf(code, 0, 300'000, 1));
    QVERIFY2(silent.words == 300'000 && silent.corrupted == 0 && silent.undetected == 0,
             describe(silent));
    const Result noisy = run(settingsOf(code, 0.5, 300'000, 1));
    // The difference counts the words that arrived unchanged. The bound is some thirty standard
    // deviations above the mean, so it does not hang on the seed.
    QVERIFY2(noisy.words - noisy.corrupted < 100, describe(noisy)); // 2^-15 of the words: about 9
}

// Blocks of their own random streams: the counts depend on the seed alone,
// whatever the number of threads; a last block shorter than the others
// included.
void TestChannelExperiment::sameSeedSameCounts_data()
{
    QTest::addColumn<double>("p");
    QTest::newRow("geometric gaps") << 0.004;
    QTest::newRow("drawn patterns") << 0.1;
}

void TestChannelExperiment::sameSeedSameCounts()
{
    QFETCH(double, p);
    // Six blocks, the last of 123 words, so neither two nor three threads find only full blocks to
    // share.
    Settings settings = settingsOf(catalogueCode("m6 t1"), p, 5 * kBlockWords + 123, 77);
    std::vector<Result> results;
    for (int threads : { 1, 2, 3 }) {
        settings.threads = threads;
        results.push_back(run(settings));
    }
    settings.threads = 0;
    results.push_back(run(settings));
    // The single-threaded run comes first and is the reference for the others.
    for (const Result &result : results)
        QVERIFY2(sameCounts(result, results.front()),
                 describe(result) + " against " + describe(results.front()));
    QCOMPARE(results.front().words, settings.words);
    // Without undetected errors, part of the comparison above would only match zeros.
    QVERIFY(results.front().undetected > 0);

    settings.seed = 78;
    // Words and the cancelled flag are equal here, so the new seed has to show in the corrupted or
    // undetected count.
    QVERIFY(!sameCounts(run(settings), results.front()));
}

void TestChannelExperiment::progressReachesTheEnd()
{
    Settings settings = settingsOf(catalogueCode("m4 t2"), 0.05, 10 * kBlockWords + 5, 3);
    settings.threads = 2;
    // The callback appends without a lock although two threads work, so this relies on run()
    // making its progress calls one at a time.
    std::vector<std::uint64_t> reported;
    const Result result =
            run(settings, nullptr, [&](std::uint64_t sent) { reported.push_back(sent); });
    QVERIFY(!reported.empty());
    QVERIFY(std::is_sorted(reported.begin(), reported.end()));
    // Reports may repeat a value but not fall, and the last may stay below the total; completeness
    // is checked on the result.
    QVERIFY(reported.back() <= result.words);
    QCOMPARE(result.words, settings.words);
}

// A run of 10^9 words, cancelled at the first progress report, returns with
// what its finished blocks counted: those reported, and at most the one block
// each other thread was sending; cancelled before it starts, with nothing.
// The same settings run again afterwards in full. The bound counts the blocks
// of the threads rather than assume a pace: under Wine, several tests at a
// time, the other threads had sent more than 100 blocks before the reporting
// one finished its first.
void TestChannelExperiment::cancelStopsTheRun()
{
    Settings settings = settingsOf(catalogueCode("m6 t3 +1"), 0.02, 1'000'000'000, 5);
    settings.threads = 4;
    std::atomic<bool> cancel{ false };
    std::uint64_t reported = 0;
    const Result cancelled = run(settings, &cancel, [&](std::uint64_t sent) {
        reported = sent;
        cancel = true;
    });
    QVERIFY2(cancelled.cancelled, describe(cancelled));
    QVERIFY(reported > 0);
    const std::uint64_t othersSending = static_cast<std::uint64_t>(settings.threads - 1) * kBlockWords;
    QVERIFY2(cancelled.words >= reported && cancelled.words <= reported + othersSending,
             qPrintable(QStringLiteral("%1 words after %2 reported").arg(cancelled.words).arg(reported)));
    QCOMPARE(cancelled.words % kBlockWords, 0U);

    const Result before = run(settings, &cancel);
    QVERIFY2(before.cancelled && before.words == 0, describe(before));

    settings.words = 3 * kBlockWords;
    cancel = false;
    const Result full = run(settings, &cancel);
    QVERIFY2(!full.cancelled && full.words == settings.words, describe(full));
}

void TestChannelExperiment::settingsErrors_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("g");
    QTest::addColumn<qulonglong>("words");
    QTest::addColumn<double>("p");
    QTest::addColumn<bool>("valid");
    QTest::newRow("sound") << 15 << "10011" << 1000ULL << 0.5 << true;
    QTest::newRow("g does not divide x^n - 1") << 15 << "1011" << 1000ULL << 0.1 << false;
    // x + 1 divides x^64 - 1, so the length alone is the reason to refuse.
    QTest::newRow("length 64") << 64 << "11" << 1000ULL << 0.1 << false;
    QTest::newRow("g = x^n - 1: no information") << 7 << "10000001" << 1000ULL << 0.1 << false;
    QTest::newRow("g = 1: no check") << 7 << "1" << 1000ULL << 0.1 << false;
    QTest::newRow("no words") << 15 << "10011" << 0ULL << 0.1 << false;
    QTest::newRow("p above 1/2") << 15 << "10011" << 1000ULL << 0.6 << false;
    QTest::newRow("negative p") << 15 << "10011" << 1000ULL << -0.1 << false;
    // Every ordered comparison with NaN is false, so a check for p < 0 or p > 1/2 alone would let
    // it pass.
    QTest::newRow("p not a number") << 15 << "10011" << 1000ULL << std::nan("") << false;
}

void TestChannelExperiment::settingsErrors()
{
    QFETCH(int, n);
    QFETCH(QString, g);
    QFETCH(qulonglong, words);
    QFETCH(double, p);
    QFETCH(bool, valid);
    Settings settings;
    settings.n = n;
    settings.g = g.toStdString();
    settings.words = words;
    settings.p = p;
    QCOMPARE(!settingsError(settings), valid);
    // Refused settings are run as well: run() has to return with no words sent.
    const Result result = run(settings);
    QCOMPARE(result.words, valid ? words : 0);
}

QTEST_APPLESS_MAIN(TestChannelExperiment)
#include "tst_channel_experiment.moc"
