#pragma once

// The styled text as the runs merged one by one into the plain text make it, and a
// comparison of two documents character by character and format by format.

#include "text/stilbereich.h"

#include <QBrush>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Position of character number `zeichen` in UTF-16 units, counted from the start.
inline int Utf16Gezählt(const QString& text, qint64 zeichen) {
    int i = 0;
    const int n = static_cast<int>(text.size());
    for (qint64 k = 0; k < zeichen && i < n; ++k)
        i += (text.at(i).isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
    return i;
}

// Every run merged into its range of `d`, which holds `text`, on its own, in list order.
inline void MischeEinzeln(QTextDocument& d, const QString& text, const std::vector<Stilbereich>& läufe) {
    for (const Stilbereich& b : läufe) {
        if (!b.properties) continue;
        const int anfang = Utf16Gezählt(text, std::max<qint64>(b.start, 0));
        const int länge = Utf16Gezählt(text, std::max<qint64>(b.start, 0) + std::max<qint64>(b.length, 0)) - anfang;
        const int ende = d.characterCount() - 1;
        const int von = std::clamp(anfang, 0, std::max(0, ende));
        const int bis = std::clamp(anfang + länge, von, std::max(0, ende));
        QTextCursor c(&d);
        c.setPosition(von);
        c.setPosition(bis, QTextCursor::KeepAnchor);
        const Tagdefinition& t = *b.properties;
        QTextCharFormat f;
        if (t.bold) f.setFontWeight(*t.bold ? QFont::Bold : QFont::Normal);
        if (t.size) f.setFontPointSize(*t.size);
        if (t.underline) f.setFontUnderline(*t.underline);
        if (t.italic) f.setFontItalic(*t.italic);
        if (t.color) f.setForeground(b.color);
        c.mergeCharFormat(f);
    }
}

// The plain text put into `d` as a text area's setPlainText does it (every character in the
// empty insertion format), then the runs merged one by one.
inline void EinzelnGemischt(QTextDocument& d, const QString& text, const std::vector<Stilbereich>& läufe) {
    d.setUndoRedoEnabled(false);
    d.setPlainText(text);
    QTextCursor alles(&d);
    alles.select(QTextCursor::Document);
    alles.setCharFormat(QTextCharFormat());
    MischeEinzeln(d, text, läufe);
}

struct Stück {
    int position;
    QString text;
    QTextCharFormat format;
};

// The document as stretches of equal format (however it splits them into fragments).
inline std::vector<Stück> Stücke(const QTextDocument& d) {
    std::vector<Stück> out;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!out.empty() && out.back().format == f.charFormat() &&
                out.back().position + out.back().text.size() == f.position())
                out.back().text += f.text();
            else
                out.push_back({f.position(), f.text(), f.charFormat()});
        }
    }
    return out;
}

inline std::string Beschreibe(const QTextCharFormat& f) {
    std::string s;
    for (int k : f.properties().keys()) {
        s += std::to_string(k) + "=";
        const QVariant v = f.property(k);
        s += v.canConvert<QBrush>() && v.metaType() == QMetaType::fromType<QBrush>()
                 ? v.value<QBrush>().color().name().toStdString()
                 : v.toString().toStdString();
        s += " ";
    }
    return s;
}

// Same text, same blocks, and every character in the same format, property order included
// (QTextFormat compares its properties in order).
inline void ErwarteGleich(const QTextDocument& ist, const QTextDocument& soll) {
    ASSERT_EQ(ist.toPlainText(), soll.toPlainText());
    ASSERT_EQ(ist.characterCount(), soll.characterCount());
    ASSERT_EQ(ist.blockCount(), soll.blockCount());
    for (QTextBlock a = ist.begin(), b = soll.begin(); a.isValid(); a = a.next(), b = b.next()) {
        EXPECT_EQ(a.blockFormat(), b.blockFormat()) << "Block " << a.blockNumber();
        EXPECT_EQ(a.charFormat(), b.charFormat()) << "Block " << a.blockNumber() << ": " << Beschreibe(a.charFormat())
                                                  << "| " << Beschreibe(b.charFormat());
    }
    const auto s = Stücke(ist), t = Stücke(soll);
    ASSERT_EQ(s.size(), t.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        ASSERT_EQ(s[i].position, t[i].position) << i;
        ASSERT_EQ(s[i].text, t[i].text) << "ab " << s[i].position;
        // The five styles the runs set, one by one for a readable failure, then all of it.
        EXPECT_EQ(s[i].format.fontWeight(), t[i].format.fontWeight()) << "ab " << s[i].position;
        EXPECT_EQ(s[i].format.fontPointSize(), t[i].format.fontPointSize()) << "ab " << s[i].position;
        EXPECT_EQ(s[i].format.fontUnderline(), t[i].format.fontUnderline()) << "ab " << s[i].position;
        EXPECT_EQ(s[i].format.fontItalic(), t[i].format.fontItalic()) << "ab " << s[i].position;
        EXPECT_EQ(s[i].format.foreground(), t[i].format.foreground()) << "ab " << s[i].position;
        ASSERT_EQ(s[i].format, t[i].format) << "ab " << s[i].position << ": " << Beschreibe(s[i].format) << "| "
                                            << Beschreibe(t[i].format);
    }
}

