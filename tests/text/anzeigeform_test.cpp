/*
 * Checks InAnzeigeform, which rewrites a QString in place: tabs become spaces and CR LF pairs
 * become ¶, while a lone CR or LF stays. Fixed cases pin the edges, and random texts are compared
 * with two plain QString replacements.
 */
#include "text/anzeigeform.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QString MitErsetzungen(QString text) {
    text.replace(QChar(u'\t'), QChar(u' '));
    // The order of the two replacements does not matter: a tab between CR and LF becomes a space
    // and still keeps them apart.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("¶"));
    return text;
}

TEST(Anzeigeform, Faelle) {
    struct Fall {
        const char* ein;
        const char* aus;
    } faelle[] = {
        {"", ""},
        {"a\r\nb\r\n", "a¶b¶"},
        {"\t\r\n\t", " ¶ "},
        {"\r\r\n\n", "\r¶\n"},
        {"a\rb\r", "a\rb\r"},
        {"\r\t\n", "\r \n"},
    };
    for (const auto& f : faelle) {
        QString t = QString::fromUtf8(f.ein);
        InAnzeigeform(t);
        EXPECT_EQ(t, QString::fromUtf8(f.aus)) << f.ein;
    }
}

// Random texts of tabs, carriage returns, line feeds and letters: the same as the two
// replacements over the whole text.
TEST(Anzeigeform, GleichDenErsetzungen) {
    const QString teile[] = {"\t", "\r", "\n", "\r\n", "a", "bc ", "¶"};
    std::mt19937 zufall(5);
    for (int durchlauf = 0; durchlauf < 20000; ++durchlauf) {
        QString text;
        for (int i = static_cast<int>(zufall() % 30); i > 0; --i) text += teile[zufall() % 7];
        QString ist = text;
        InAnzeigeform(ist);
        ASSERT_EQ(ist, MitErsetzungen(text)) << text.toStdString();
    }
}

}  // namespace
