#include "memory/model/FactoryData.h"

void initFactoryState(CElement* const*)
{
}

void loadFactoryData(CElement* const*)
{
}
