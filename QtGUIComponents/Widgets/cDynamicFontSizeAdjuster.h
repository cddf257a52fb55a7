#pragma once
// A process-wide counter by which text could be made larger or smaller; the twin-text
// layout and other text holders re-lay their texts when it changes.
//
// Thread rules: GUI thread only. Instance before Init is a programming error and stops
// the program.
#include <QObject>

class cDynamicFontSizeAdjuster : public QObject
{
    Q_OBJECT

public:
    static void Init();
    static void Cleanup();
    static cDynamicFontSizeAdjuster* Instance();
    static bool IsInitialised();

    int GetFontSizeAdjuster() const { return mFontSizeAdjuster; }

public slots:
    void SetFontSizeAdjuster(int FontSizeAdjuster);
    void IncreaseFontSizeAdjuster();
    void DecreaseFontSizeAdjuster();

signals:
    void FontSizeAdjusterChanged(int FontSizeAdjuster);

private:
    cDynamicFontSizeAdjuster() = default;

    int mFontSizeAdjuster = 0;
};
