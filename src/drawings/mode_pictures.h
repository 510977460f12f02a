#pragma once

// One pass of the walk in modes 1 to 4, drawn over the earlier passes in the window set at entry.
void drawMode1(double a, double b, double c, double depth, double seqColour, double& prevEdge);
void drawMode2(double a, double b, double c, double seqColour);
void drawMode3(double a, double b, double c, double seqColour);
void drawMode4(double a, double b, double c, double seqColour);

// Mode 4's entry: the S follower's window and the previews of the three children, rows 2 to 4.
void setUpMode4(double a, double b, double c);

// The fixed unit-circle picture, which ends the drawing.
void drawMode5();
