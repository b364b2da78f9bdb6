#pragma once
// The scene folder's types declared (objects, transforms, components and the engine),
// for headers that name them only by pointer or reference.

namespace rv {

class Component;
class Engine;
class EngineSystem;
struct FieldCount;
struct Layers;
class Lifecycle;
class Object;
struct Operation;
class OperationError;
class Transform;
template <class T>
class TypeBuilder;
struct TypeInfo;

}  // namespace rv
