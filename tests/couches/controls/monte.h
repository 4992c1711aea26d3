#pragma once
#include "graph/couleurs.h"
#include "controls/evenement.h"
#include "synth/etat.h"
