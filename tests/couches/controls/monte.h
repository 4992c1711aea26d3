#pragma once
#include "graph/couleurs.h"
#include "controls/evenement.h"
#include "physics/etat.h"
