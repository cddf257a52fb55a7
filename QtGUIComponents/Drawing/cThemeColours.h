#pragma once
// The colours, spacings and scale factors every screen uses. QML reads it as the singleton
// "Theme"; widgets and painters call Instance(). This class holds neutral defaults; a
// product installs its derived theme at start, so the theme in force is the class the
// application creates, with no switching at run time.
//
// Thread rules: GUI thread only (created, read and deleted there).
#include "ThemeColourSets.h"

#include <QColor>
#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

class cThemeColours : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cGRGraphColours grGraphActive MEMBER grGraphActive CONSTANT)
    Q_PROPERTY(cGRGraphColours grGraphBypassed MEMBER grGraphBypassed CONSTANT)
    Q_PROPERTY(cPEQGraphColours peqGraphActive MEMBER peqGraphActive CONSTANT)
    Q_PROPERTY(cPEQGraphColours peqGraphBypassed MEMBER peqGraphBypassed CONSTANT)
    Q_PROPERTY(cGraphLineColours graphLine MEMBER graphLine CONSTANT)
    Q_PROPERTY(cRotaryColours rotaryColours MEMBER rotaryColours CONSTANT)
    Q_PROPERTY(QColor mainThemeColour MEMBER mainThemeColour CONSTANT)
    Q_PROPERTY(QColor peqZeroLineColour MEMBER peqZeroLineColour CONSTANT)
    Q_PROPERTY(QColor tftActiveColour MEMBER tftActiveColour CONSTANT)
    Q_PROPERTY(QColor blockingLayerColour MEMBER blockingLayerColour CONSTANT)
    Q_PROPERTY(QColor virtualSoundCheckColour MEMBER virtualSoundCheckColour CONSTANT)
    Q_PROPERTY(QColor panIndicatorColour MEMBER panIndicatorColour CONSTANT)
    Q_PROPERTY(QColor routingPostColour MEMBER routingPostColour CONSTANT)
    Q_PROPERTY(QColor routingPreColour MEMBER routingPreColour CONSTANT)
    Q_PROPERTY(cLEDColours ledColours MEMBER ledColours CONSTANT)
    Q_PROPERTY(double scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(QString productName MEMBER productName CONSTANT)
    Q_PROPERTY(double majorSpacing MEMBER majorSpacing CONSTANT)
    Q_PROPERTY(double minorSpacing MEMBER minorSpacing CONSTANT)
    Q_PROPERTY(double panelGap MEMBER panelGap CONSTANT)
    Q_PROPERTY(double maxRoutingBarWidth MEMBER maxRoutingBarWidth CONSTANT)
    Q_PROPERTY(cListItemColours listItem MEMBER listItem CONSTANT)
    Q_PROPERTY(QColor copyColour MEMBER copyColour CONSTANT)
    Q_PROPERTY(QColor pasteColour MEMBER pasteColour CONSTANT)
    Q_PROPERTY(QColor resetColour MEMBER resetColour CONSTANT)
    Q_PROPERTY(QColor listenColour MEMBER listenColour CONSTANT)
    Q_PROPERTY(cBankViewColours bankViewColours MEMBER bankViewColours CONSTANT)
    Q_PROPERTY(QColor formBackgroundColour MEMBER formBackgroundColour CONSTANT)
    Q_PROPERTY(int ioCellSize MEMBER ioCellSize CONSTANT)
    Q_PROPERTY(cAMMColours ammColours MEMBER ammColours CONSTANT)
    Q_PROPERTY(double editorScaleFactor MEMBER editorScaleFactor CONSTANT)

public:
    cThemeColours();

    static cThemeColours* Instance();
    static QObject* SingletonProvider(QQmlEngine* engine, QJSEngine* scriptEngine);

    double scaleFactor() const { return mScaleFactor; }
    void setScaleFactor(double factor);

    cGRGraphColours grGraphActive;
    cGRGraphColours grGraphBypassed;
    cPEQGraphColours peqGraphActive;
    cPEQGraphColours peqGraphBypassed;
    cGraphLineColours graphLine;
    cRotaryColours rotaryColours;
    QColor mainThemeColour;
    QColor peqZeroLineColour;
    QColor tftActiveColour;
    QColor blockingLayerColour;
    QColor virtualSoundCheckColour;
    QColor panIndicatorColour;
    QColor routingPostColour;
    QColor routingPreColour;
    cLEDColours ledColours;
    QString productName;
    double majorSpacing;
    double minorSpacing;
    double panelGap;
    double maxRoutingBarWidth;
    cListItemColours listItem;
    QColor copyColour;
    QColor pasteColour;
    QColor resetColour;
    QColor listenColour;
    cBankViewColours bankViewColours;
    QColor formBackgroundColour;
    // Written once by the application's screen-scaling step.
    int ioCellSize;
    cAMMColours ammColours;
    double editorScaleFactor;

signals:
    void scaleFactorChanged();

private:
    double mScaleFactor;
};

extern cThemeColours* gThemeColours;
