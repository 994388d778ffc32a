#pragma once
// The numbered style table: every theme-dependent look of the client (style
// snippets, colours and picture paths) by style id, for the skin in force.

#include "core/style_ids.h"

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtGui/QColor>

#include <map>
#include <string>

class CCustomMainColor;

class StyleSheet
{
public:
    static StyleSheet* GetInstance();
    // The table for the theme record in force: built by the first call of
    // either, rebuilt by every later call of this one (a skin change).
    static StyleSheet* Rebuilt();
    // The same for a theme record read already.
    static StyleSheet* Rebuilt(const CCustomMainColor& theme);

    // Rebuilds the table and the accent colours from the service's theme
    // record (1101). The table is not cleared first: an id the new skin does
    // not define keeps its earlier text.
    void InitStyle();
    void InitStyle(const CCustomMainColor& theme);
    // Replaces every "$<key>$" of the accent colour map in the text, keys in
    // ascending order, each on the text the earlier keys left.
    void ReplaceColor(QString& strText) const;
    // The accent colours in force, placeholder key to colour text.
    const std::map<std::string, std::string>& Colours() const { return m_mapColor; }
    QString GetStyle(int nId) const;
    QColor GetColor(int nId) const;

private:
    StyleSheet() = default;

    QMap<int, QString> m_mapStyle;
    std::map<std::string, std::string> m_mapColor;
};

// The catalogue the table is built from (style_catalogue.cpp).
namespace StyleCatalogue {

// Entries set whatever the skin: compiled-in common pictures, common
// colours and common snippets, written out in full.
struct Common
{
    int nId;
    const char* szText;
};
// Entries of the two skins; a null text means the skin does not define the id.
struct Skin
{
    int nId;
    const char* szLight;
    const char* szDark;
};
// Pictures that exist once per skin: ":/picwhite/<path>" or ":/picblack/<path>".
struct Picture
{
    int nId;
    const char* szPath;
};

extern const Common kCommon[];
extern const int kCommonCount;
extern const Skin kSkin[];
extern const int kSkinCount;
extern const Picture kPicture[];
extern const int kPictureCount;

} // namespace StyleCatalogue
