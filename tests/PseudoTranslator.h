#pragma once

#include <QRegularExpression>
#include <QString>
#include <QTranslator>

// A translation into no language, for finding texts that never pass through the translation
// system: every text comes back with its letters accented and about 40% longer, between ⟦ and ⟧.
// Placeholders (%1, %n), access keys, e-mail addresses, URLs and file patterns stay as they are,
// so that the program still works under it.
class PseudoTranslator : public QTranslator {
public:
    QString translate(const char *, const char *sourceText, const char *, int n) const override
    {
        QString text = pseudo(QString::fromUtf8(sourceText));
        if (n >= 0)
            text.replace(QLatin1String("%n"), QString::number(n));
        return text;
    }

    bool isEmpty() const override { return false; }

    // A file dialog's "Name (patterns);;Name (patterns)" keeps its patterns at the end of each part.
    static QString pseudo(const QString &english)
    {
        QStringList parts = english.split(QLatin1String(";;"));
        static const QRegularExpression patternTail(QStringLiteral("^(.*?)( ?\\([^()]*\\*[^()]*\\))$"));
        for (QString &part : parts) {
            const QRegularExpressionMatch match = patternTail.match(part);
            part = match.hasMatch() ? wrapped(match.captured(1)) + match.captured(2) : wrapped(part);
        }
        return parts.join(QLatin1String(";;"));
    }

    // What is left of a shown text once every pseudo-translated part and every text that no
    // language changes (hex colours, file patterns, URLs, e-mail addresses, the program's name and
    // HTML syntax) is taken out. A letter left over was never translated.
    static QString untranslatedPart(QString shown)
    {
        static const QRegularExpression innermost(QStringLiteral("⟦[^⟦⟧]*⟧"));
        while (shown.contains(innermost))
            shown.remove(innermost);
        static const QRegularExpression unchanging(QStringLiteral(
            "#[0-9A-F]{6}|\\*\\.[A-Za-z*]+|https?://\\S+|\\S+@\\S+|\\bVelumark( v[0-9.]+)?|<IMG SRC=\"|>"));
        shown.remove(unchanging);
        return shown.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) ? shown : QString();
    }

private:
    static QString wrapped(const QString &english)
    {
        static const QString plain = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        static const QString accented = QStringLiteral("áƀçďéƒĝĥíĵķĺḿñóṕʠŕšţúṽŵẋýžÁƁÇĎÉƑĜĤÍĴĶĹḾÑÓṔǪŔŠŢÚṼŴẊÝŽ");
        static const QRegularExpression kept(QStringLiteral("%L?[0-9n]|\\S+@\\S+|\\w+://\\S+"));
        QString text;
        qsizetype from = 0;
        const auto accent = [&](qsizetype to) {
            for (qsizetype i = from; i < to; ++i) {
                const qsizetype at = plain.indexOf(english.at(i));
                text += at >= 0 ? accented.at(at) : english.at(i);
            }
        };
        for (const QRegularExpressionMatch &match : kept.globalMatch(english)) {
            accent(match.capturedStart());
            text += match.captured();
            from = match.capturedEnd();
        }
        accent(english.size());
        const qsizetype padding = std::max<qsizetype>(0, (english.size() * 4 + 9) / 10 - 2);
        return QStringLiteral("⟦") + text + QString(padding, QChar(0x00B7)) + QStringLiteral("⟧");
    }
};
