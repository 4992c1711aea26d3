#pragma once
#include "drawings/lotdessins.h"
#include "commandline/etatcommande.h"
