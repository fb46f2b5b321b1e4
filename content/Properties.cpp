// The level steps of the settings record, used by the level evaluation.

#include "content/Properties.h"

bool CBaseProperties::LevelUp(int blocks)
{
    if (level >= blocks - 1)
        return false;
    level += 1;
    return true;
}

bool CBaseProperties::LevelDown()
{
    if (level < 1)
        return false;
    level -= 1;
    return true;
}
