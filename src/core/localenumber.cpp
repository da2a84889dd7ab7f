#include "core/localenumber.h"

std::optional<double> LocaleNumber::read(const QString &text, const QLocale &locale, Options options)
{
    bool ok = false;
    double v = 0;
    if (options.testFlag(AcceptGrouping)) {
        QLocale grouped = locale;
        grouped.setNumberOptions(QLocale::DefaultNumberOptions);
        v = grouped.toDouble(text, &ok);
    } else {
        v = locale.toDouble(text, &ok);
    }
    if (ok)
        return v;
    if (options.testFlag(LocaleSignsInC)) {
        QString c = text;
        c.replace(locale.negativeSign(), QLatin1String("-"));
        c.replace(locale.decimalPoint(), QLatin1String("."));
        v = QLocale::c().toDouble(c, &ok);
    } else {
        v = QLocale::c().toDouble(text, &ok);
    }
    if (!ok)
        return std::nullopt;
    return v;
}
