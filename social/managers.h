#pragma once
// The organisations (THx_OrganManage, global OrganManage) and the siege
// cities (TCityManage, global CityManage).
class THx_OrganManage {};
class TCityManage {};

extern THx_OrganManage* OrganManage;
extern TCityManage* CityManage;
