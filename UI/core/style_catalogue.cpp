// The style id catalogue: what InitStyle inserts, common entries first, then
// the entries of the skin in force. Ids not listed are not in the table.
#include "style_sheet.h"

namespace StyleCatalogue {

const Common kCommon[] = {
    {25, ":/piccommon/button/playwall_hover.png"},
    {22, ":/piccommon/button/playscreen_hover.png"},
    {656, "#32C577"},
};
const int kCommonCount = int(sizeof(kCommon) / sizeof(kCommon[0]));

const Skin kSkin[] = {
    {88, "#1A$CustomColor4$", "#2D3338"},
    {331, "QCheckBox{color:#666666;spacing:5px;}", "QCheckBox{color:#BFBFBF;spacing:5px;}"},
    {535, "#CCFFFFFF", "#CC000000"},
    {559, "#000000", nullptr},
    {620, "#ffffff", "#21262A"},
    {657, "#C2C2C2", "#666666"},
};
const int kSkinCount = int(sizeof(kSkin) / sizeof(kSkin[0]));

const Picture kPicture[] = {
    {12, "button/add_normal.png"},
    {13, "button/add_active.png"},
    {14, "button/add_disable.png"},
    {25, "button/playwall_active.png"},
};
const int kPictureCount = int(sizeof(kPicture) / sizeof(kPicture[0]));

} // namespace StyleCatalogue
