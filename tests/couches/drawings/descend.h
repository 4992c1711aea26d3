#pragma once
#include <vector>
#include "graph/cible.h"
#include "physics/etat.h"
