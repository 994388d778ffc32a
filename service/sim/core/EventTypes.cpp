#include "EventBus.h"

namespace Svc {

int EventHub::GroupOfType(int nType)
{
    switch (nType) {
    case 0: case 2: case 34: case 35: case 36: case 39: case 106: case 110: return 0;
    case 40: return 1;
    case 41: return 2;
    case 107: return 3;
    case 42: return 4;
    case 13: case 14: case 43: return 5;
    case 9: return 6;
    case 23: case 31: case 44: case 45: case 46: case 47: case 48: case 49: case 51: return 7;
    case 52: case 53: return 8;
    case 55: case 56: case 60: return 9;
    case 61: return 10;
    case 62: return 11;
    case 73: case 74: case 75: return 12;
    case 72: return 14;
    case 79: case 80: return 15;
    case 81: case 82: return 16;
    case 87: case 88: case 89: case 90: return 18;
    case 92: return 19;
    case 97: return 20;
    case 95: return 21;
    case 91: return 22;
    case 101: return 23;
    case 105: return 24;
    case 99: return 25;
    case 93: case 94: case 100: return 26;
    case 104: return 27;
    case 32: return 28;
    case 127: case 128: case 129: case 130: case 131: case 132: case 133: return 29;
    case 112: return 30;
    case 114: return 32;
    case 115: return 33;
    case 86: return 34;
    case 83: case 84: case 85: return 35;
    case 134: return 36;
    default: return -1;
    }
}

} // namespace Svc
