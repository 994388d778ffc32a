#pragma once
// What the main window knows about its module buttons and its pages, one row
// each. Frame creates pages, decides what is offered and which pages a disk
// loss closes by looking here; a new page is a new row of the page table
// (and its id in core/app_types.h), nothing else.

#include "core/app_types.h"

#include "SvcTypes.h"

#include <vector>

class Frame;
class PageForm;

// A module button: the service capability that offers it, the user
// permissions of which one suffices (none: the capability alone decides)
// and the lowest user level it is offered to (USER_LEVEL_*, 0 the highest),
// for modules whose right goes with the level rather than a permission.
struct ModuleRule
{
    int nCapability;
    std::vector<int> vecPermission;
    int nLowestLevel = USER_LEVEL_OPERATOR;
};

struct PageDescriptor
{
    TAB_PAGE_E eId;
    PAGE_BTN_E eButton;     // the module button that offers the page; its capability builds it
    int nBuildStep;         // login progress step the page belongs to (most are built after the login)
    bool bNeedsDisk;        // opened only while a storage disk is present
    bool bClosesOnDiskLoss; // closed when the service reports a removed disk
    bool bFullScreen;       // its video area goes full screen through Frame
    PageForm* (*pfnCreate)(Frame& frame, TAB_PAGE_E eId);
};

// Null for an id outside PAGE_BTN_E.
const ModuleRule* FindModuleRule(int nBtn);
// Every page, in the order the login builds them (build steps ascending).
const std::vector<PageDescriptor>& PageTable();
// Null for an id outside TAB_PAGE_E.
const PageDescriptor* FindPage(int nPage);
// The page a module button opens: TAB_PAGE_NONE for buttons that open no
// page of their own (live picks a free live page; system configuration and
// attendance open a dialog or a program).
TAB_PAGE_E PageOfButton(int nBtn);
