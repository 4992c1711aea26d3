#pragma once
#include <vector>
#include "graph/cible.h"
#include "controls/curseur.h"
#include "synth/etat.h"
