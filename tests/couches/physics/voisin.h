#pragma once
#include "graph/cible.h"
#include "controls/curseur.h"
