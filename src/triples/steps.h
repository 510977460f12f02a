#pragma once

// Each step replaces (a, b, c) by a child in sequence A, S or D, or by the parent.
void stepA(double& a, double& b, double& c);
void stepS(double& a, double& b, double& c);
void stepD(double& a, double& b, double& c);
void stepBack(double& a, double& b, double& c);
