/*
 * Builds one shared table of style texts by id and serves lookups from it. A build layers common
 * entries, skin texts and skin pictures, then replaces colour placeholders and picture paths in
 * place. Lookups return the finished text, so a theme change shows only after a rebuild and a
 * fresh lookup.
 */
#include "style_sheet.h"

#include "core/svc.h"
#include "user_files.h"

#include "SvcConfigIds.h"

namespace {
StyleSheet*& StyleInstance()
{
    static StyleSheet* s_instance = nullptr;
    return s_instance;
}
} // namespace

StyleSheet* StyleSheet::GetInstance()
{
    StyleSheet*& instance = StyleInstance();
    if (!instance) {
        instance = new StyleSheet;
        instance->InitStyle();
    }
    return instance;
}

StyleSheet* StyleSheet::Rebuilt()
{
    if (StyleSheet* built = StyleInstance()) {
        built->InitStyle();
        return built;
    }
    // GetInstance fills a table it creates, so the first call builds only once.
    return GetInstance();
}

StyleSheet* StyleSheet::Rebuilt(const CCustomMainColor& theme)
{
    StyleSheet*& instance = StyleInstance();
    if (!instance)
        instance = new StyleSheet;
    instance->InitStyle(theme);
    return instance;
}

void StyleSheet::InitStyle()
{
    // With no service the build goes on with a default-constructed theme.
    CCustomMainColor theme;
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->GetSysConfig(SYS_CFG_MAIN_COLOR, &theme), SvcWhy::Unasked);
    InitStyle(theme);
}

void StyleSheet::InitStyle(const CCustomMainColor& theme)
{
    m_mapColor = theme.mapColor;

    using namespace StyleCatalogue;
    for (int i = 0; i < kCommonCount; ++i)
        m_mapStyle.insert(kCommon[i].nId, QString::fromUtf8(kCommon[i].szText));

    const bool white = theme.strSkinName == "White";
    const bool black = theme.strSkinName == "Black";
    if (white || black) {
        // A null text leaves the id untouched: going from White to Black, 559 stays "#000000".
        for (int i = 0; i < kSkinCount; ++i) {
            const char* text = white ? kSkin[i].szLight : kSkin[i].szDark;
            if (text)
                m_mapStyle.insert(kSkin[i].nId, QString::fromUtf8(text));
        }
        const QString folder = white ? QStringLiteral(":/picwhite/") : QStringLiteral(":/picblack/");
        // Runs after the common entries so that a skin picture wins: under White, id 25 ends as
        // ":/picwhite/button/playwall_active.png".
        for (int i = 0; i < kPictureCount; ++i)
            m_mapStyle.insert(kPicture[i].nId, folder + QString::fromUtf8(kPicture[i].szPath));
    }

    for (auto it = m_mapStyle.begin(); it != m_mapStyle.end(); ++it) {
        ReplaceColor(it.value());
        UserFiles::UseRecolouredPictures(it.value());
    }

    if (white || black) {
        const QString folder = white ? QStringLiteral(":/picwhite/") : QStringLiteral(":/picblack/");
        for (auto it = m_mapStyle.begin(); it != m_mapStyle.end(); ++it)
            it.value().replace(QStringLiteral(":/$pic$/"), folder);
    }
}

void StyleSheet::ReplaceColor(QString& strText) const
{
    for (const auto& kv : m_mapColor) {
        const QString key = QLatin1Char('$') + QString::fromStdString(kv.first) + QLatin1Char('$');
        // With CustomColor4 mapped to "32C577", "#1A$CustomColor4$" becomes "#1A32C577", which
        // QColor reads with alpha 0x1A first.
        strText.replace(key, QString::fromStdString(kv.second));
    }
}

QString StyleSheet::GetStyle(int nId) const
{
    return m_mapStyle.value(nId);
}

QColor StyleSheet::GetColor(int nId) const
{
    QColor color;
    // An unknown id gives an empty text and so an invalid colour.
    color.setNamedColor(GetStyle(nId));
    return color;
}
