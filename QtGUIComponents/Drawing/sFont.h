#pragma once
// A font record and the font-and-colour pair that widgets are given. The records live in
// the font managers' tables; a style only points into them and owns nothing.
//
// Thread rules: GUI thread only. The metrics are measured on first use (QFontMetrics needs
// the GUI application) and then kept in the shared record.
#include <QColor>
#include <QFont>

struct sFont
{
    sFont() = default;
    explicit sFont(const QFont& f) : font(f) {}

    // Measures ascent, descent and line height once.
    void EnsureMetrics() const;
    int Ascent() const;
    int Descent() const;
    int Height() const;
    // Forgets the metrics (the scaling step clears them for a new size).
    void ClearMetrics() const;

    QFont font;
    mutable bool mMetricsKnown = false;
    mutable int mAscent = 0;
    mutable int mDescent = 0;
    mutable float mHeight = 0.0f;
};

struct sFontStyle
{
    sFontStyle() = default;
    sFontStyle(const sFont* f, const QColor* c) : font(f), colour(c) {}

    bool operator==(const sFontStyle& other) const { return font == other.font && colour == other.colour; }
    bool operator!=(const sFontStyle& other) const { return !(*this == other); }
    bool IsValid() const { return font && colour; }

    const sFont* font = nullptr;
    const QColor* colour = nullptr;
};
